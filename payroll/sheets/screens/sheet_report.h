#pragma once

#include <span>

#include "payroll/sheets/margin_variant.h"
#include "payroll/sheets/sheet_heading.h"
#include "platform/reports/listing.h"

namespace xud {

/// What tells one kind of sheet from another. With the margin variants it makes a family of
/// layouts.
struct SheetDefinition {
    std::string prefix;
    report::Listing::Look look;
    std::vector<report::Column> columns;
    /// A line for the foot of every page, from the first row. May be left out.
    std::function<std::string(const Row&)> note;
};

/// What a screen hands to a sheet's layout.
struct SheetContent {
    Letterhead letterhead;
    SignatureBlock signature;
    std::string title;
    std::string period;  ///< Empty where the title says it.
    Rows rows;           ///< In their order, and numbered.
};

/// The rows under their divisions with totals, headed on every page and signed on the last.
class SheetReport : public report::Report {
public:
    /// Throws `Error` when `layout` is none of those definitions' names.
    static SheetReport named(const std::string& layout,
                             std::span<const SheetDefinition> definitions, SheetContent content);

    std::string title() const override;
    QMarginsF addedMargins() const override;
    QSizeF leastRoom() const override;
    report::Bands bands(QSizeF room) const override;

private:
    SheetReport(const SheetDefinition& definition, MarginVariant margins, SheetContent content);

    report::Band pageHeading(double width) const;
    report::Band signatureBlock(double width) const;
    report::PageFoot pageFoot(double width) const;

    MarginVariant margins_;
    SheetContent content_;  // its rows have gone on to the listing
    std::string note_;
    report::Listing listing_;
};

/// The columns that several sheets have.
namespace column {
report::Column text(const std::string& heading, const TextField& field, double leastWidth,
                    double mostWidth, const std::string& over = {});
report::Column count(const std::string& heading, const WholeField& field,
                     const std::string& over = {});
report::Column amount(const std::string& heading, const DecimalField& field,
                      const std::string& over = {});
/// An amount in bold.
report::Column result(const std::string& heading, const DecimalField& field,
                      const std::string& over = {});

report::Column number();
report::Column document();
report::Column name(double mostWidth);
report::Column post(double mostWidth);
report::Column entryDate();
report::Column roomToSign(double width);
}  // namespace column

}  // namespace xud
