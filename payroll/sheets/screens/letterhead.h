#pragma once

#include "payroll/sheets/sheet_heading.h"
#include "platform/reports/canvas.h"

// What sheets and slips draw alike.

namespace xud {

inline constexpr double headingHeight = 18.5;

/// From `left` on, the issuer with the legal data that are known; against `right`, the title, the
/// period and the currency.
void drawHeading(report::Canvas& canvas, double left, double right, const Letterhead& issuer,
                 const std::string& title, const std::string& period);

/// A line to sign on, with what is already written above it and its caption below.
void drawSignatureLine(report::Canvas& canvas, QPointF start, double width,
                       const std::string& written, const std::string& caption);

}  // namespace xud
