#pragma once

#include "payroll/sheets/sheet_heading.h"
#include "payroll/sheets/slip.h"
#include "platform/reports/report.h"

namespace xud {

/// What a screen hands to a slip's layout.
struct SlipContent {
    Letterhead company;
    QImage logo;  ///< Null for none.
    std::string title;
    Rows rows;  ///< With their carriers filled.
    std::function<Slip(const Row&)> slipOf;
};

/// One slip for each row, two to a letter page, with a line to cut along.
class SlipReport : public report::Report {
public:
    explicit SlipReport(SlipContent content) : content_(std::move(content)) {}

    std::string title() const override { return content_.title; }
    QSizeF leastRoom() const override;
    report::Bands bands(QSizeF room) const override;

private:
    void drawSlip(report::Canvas& canvas, double width, const Row& row) const;

    SlipContent content_;
};

}  // namespace xud
