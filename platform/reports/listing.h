#pragma once

#include <variant>

#include "platform/reports/report.h"
#include "platform/tables/scratch.h"

namespace xud::report {

struct TextCell {
    std::function<std::string(const Row&)> text;  ///< None leaves the column blank, to write in.
    Align align = Align::left;
    /// The column is as wide as its texts, within these; longer ones wrap or shrink.
    double leastWidth = 0;
    double mostWidth = 40;
};

/// Shown with two decimals and summed. The column is as wide as its widest figure.
struct AmountCell {
    std::function<Decimal(const Row&)> amount;
    bool isBold = false;
};

struct Column {
    std::string heading;  ///< Wraps at any blank, unless it has line breaks of its own.
    std::variant<TextCell, AmountCell> cell;
    std::string over;  ///< A heading above the column's own; neighbours with the same one share it.
};

struct Group {
    std::string name;
    Rows rows;
};

/// A ruled table: rows under their group, a subtotal for each group, and a grand total. Text
/// columns come before the first amount, where the totals have their captions.
class Listing {
public:
    struct Look {
        double points;
        double rowHeight;
    };

    /// Reads every cell, so that what a row cannot give is thrown here.
    Listing(std::vector<Column> columns, std::vector<Group> groups, Look look);

    double leastWidth() const;
    /// The bands refer to the listing. No heading ends a page, and no total begins one.
    Band headings(double width) const;
    std::vector<Band> body(double width) const;

private:
    using Sums = std::vector<Decimal>;  // one for each column
    class Ruling;

    void measure(std::size_t column);
    void drawHeadings(Canvas& canvas, const Ruling& ruling) const;
    void drawRow(Canvas& canvas, const Ruling& ruling, const Row& row) const;
    Band groupHeading(const std::string& text, const Ruling& ruling) const;
    Band totals(const std::string& caption, const Sums& sums, const Ruling& ruling,
                bool isGrand) const;

    std::vector<Column> columns_;
    std::vector<Group> groups_;
    Look look_;
    std::vector<double> widths_;
    std::vector<Sums> subtotals_;
    Sums total_;
};

}  // namespace xud::report
