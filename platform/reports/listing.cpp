/*
 * Lays out a table of grouped rows with subtotals and a grand total. The constructor adds up the
 * amounts and finds how wide each column must be; `headings` and `body` then share out a given
 * width in a `Ruling` and return bands that draw only when called. Those bands refer back to the
 * listing, its rows and its sums, so it must outlive them and stay where it is, unchanged.
 */
#include "platform/reports/listing.h"

#include <algorithm>
#include <numeric>

#include "platform/values/number_format.h"
#include "platform/values/text.h"

namespace xud::report {
namespace {

constexpr double padding = 0.8;
constexpr double overHeight = 4.4;
constexpr double headingHeight = 13.4;  // `overHeight` included
constexpr double groupHeight = 5.4;
constexpr double totalHeight = 5.8;

// Used by both `measure` and `drawHeadings`, so that a heading is drawn in the type it was
// measured in.
Type headingType(const Listing::Look& look) {
    return Type{look.points * 0.88}.bold().centred();
}

QRectF padded(const QRectF& box) {
    return box.adjusted(padding, 0.2, -padding, -0.2);
}

bool isAmount(const Column& column) {
    return std::holds_alternative<AmountCell>(column.cell);
}

}  // namespace

/// Where the columns lie once they have shared out a width.
class Listing::Ruling {
public:
    Ruling(const Listing& listing, double width) {
        // Columns grow in proportion: least widths of 20 and 30 in a width of 100 stretch by 2 and
        // give the edges 0, 40 and 100, one more than there are columns.
        const double stretch = width / listing.leastWidth();
        for (const double least : listing.widths_)
            edges_.push_back(edges_.back() + least * stretch);
    }

    double width() const { return edges_.back(); }
    /// Of the columns from `first` up to, but without, `end`.
    QRectF box(std::size_t first, std::size_t end, double height) const {
        return {edges_[first], 0, edges_[end] - edges_[first], height};
    }
    QRectF cell(std::size_t column, double height) const {
        return padded(box(column, column + 1, height));
    }
    /// The rules below a row and beside its cells; the columns before `firstApart` are one cell.
    void draw(Canvas& canvas, double height, std::size_t firstApart = 1) const {
        // There is no rule on top, as the foot of the band above serves. With 4 columns and a
        // `firstApart` of 2, uprights stand at the left side and at edges 2, 3 and 4.
        std::vector<QLineF> lines = {{0, height, width(), height}, {0, 0, 0, height}};
        for (const double x : std::span(edges_).subspan(firstApart))
            lines.emplace_back(x, 0, x, height);
        canvas.lines(lines, hairline);
    }

private:
    std::vector<double> edges_{0};
};

// Members are initialised in the order of their declaration, so `columns_` and `groups_` must stay
// declared before those that take their size from them.
Listing::Listing(std::vector<Column> columns, std::vector<Group> groups, Look look)
    : columns_(std::move(columns)),
      groups_(std::move(groups)),
      look_(look),
      widths_(columns_.size()),
      subtotals_(groups_.size(), Sums(columns_.size())),
      total_(columns_.size()) {
    for (std::size_t column = 0; column < columns_.size(); ++column) measure(column);
}

void Listing::measure(std::size_t column) {
    const Type type{look_.points};
    double width = 0;
    const auto makeRoomFor = [&](const std::string& text, char separator, const Type& in) {
        for (const std::string& part : split(text, separator)) {
            width = std::max(width, widthOf(part, in));
        }
    };

    if (const auto* cell = std::get_if<AmountCell>(&columns_[column].cell)) {
        Decimal lowest;
        Decimal highest;
        // Hands the amount back, so that one pass both tracks the extremes and adds up. Sums go
        // through it too: rows of 900 and 300 need room for their 1200.
        const auto seen = [&](Decimal amount) {
            lowest = std::min(lowest, amount);
            highest = std::max(highest, amount);
            return amount;
        };
        for (std::size_t group = 0; group < groups_.size(); ++group) {
            Decimal& subtotal = subtotals_[group][column];
            for (const Row& row : groups_[group].rows) subtotal += seen(cell->amount(row));
            total_[column] += seen(subtotal);
        }
        seen(total_[column]);
        // The two extremes stand for all amounts between them. They are measured in bold, as the
        // totals are drawn in it.
        makeRoomFor(amountFormat(lowest) + ' ' + amountFormat(highest), ' ', type.bold());
    } else {
        const auto& [text, align, leastWidth, mostWidth] =
            std::get<TextCell>(columns_[column].cell);
        for (const Group& group : groups_) {
            for (const Row& row : group.rows) makeRoomFor(text ? text(row) : "", '\n', type);
        }
        // With limits of 15 and 40, a text of 52 gets 40 and one of 9 gets 15. The heading comes
        // afterwards and can still widen the column beyond `mostWidth`.
        width = std::max(leastWidth, std::min(width, mostWidth));
    }
    const std::string& heading = columns_[column].heading;
    // A heading with breaks of its own is measured by those lines; any other may wrap at each
    // blank, so its longest word decides.
    makeRoomFor(heading, heading.find('\n') != std::string::npos ? '\n' : ' ', headingType(look_));
    widths_[column] = width + 2 * padding;
}

double Listing::leastWidth() const {
    // The start must be a double: from a plain 0, the sum would lose its fractions at each step.
    return std::accumulate(widths_.begin(), widths_.end(), 0.0);
}

Band Listing::headings(double width) const {
    return {headingHeight, [this, ruling = Ruling(*this, width)](Canvas& canvas) {
                drawHeadings(canvas, ruling);
            }};
}

void Listing::drawHeadings(Canvas& canvas, const Ruling& ruling) const {
    const auto heading = [&](const QRectF& box, const std::string& text) {
        canvas.frame(box, {hairline.width, ink::faint});
        canvas.text(padded(box), text, headingType(look_));
    };
    const QRectF whole = ruling.box(0, columns_.size(), headingHeight);
    // The shade goes first, or it would cover the frames of the cells.
    canvas.fill(whole, ink::shade);
    for (std::size_t column = 0, first = 0; column < columns_.size(); ++column) {
        const std::string& over = columns_[column].over;
        const std::size_t next = column + 1;
        heading(ruling.box(column, next, headingHeight)
                    .adjusted(0, over.empty() ? 0 : overHeight, 0, 0),
                columns_[column].heading);
        // Neighbours with the same `over` share one box. For "", "A", "A", "", the run stays open
        // at column 1 and is drawn at column 2, over the columns from 1 up to 3; an empty `over`
        // draws nothing.
        if (next < columns_.size() && columns_[next].over == over) continue;
        if (!over.empty()) heading(ruling.box(first, next, overHeight), over);
        first = next;
    }
    canvas.frame(whole, thinLine);
}

void Listing::drawRow(Canvas& canvas, const Ruling& ruling, const Row& row) const {
    const Type type{look_.points};
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        const QRectF box = ruling.cell(column, look_.rowHeight);
        if (const auto* cell = std::get_if<AmountCell>(&columns_[column].cell)) {
            const Decimal amount = cell->amount(row);
            // Zero is tested first, so it is faint even in a bold column.
            const Type figure = amount.isZero() ? type.faint() : cell->isBold ? type.bold() : type;
            canvas.text(box, amountFormat(amount), figure.right());
        } else if (const auto& words = std::get<TextCell>(columns_[column].cell); words.text) {
            canvas.text(box, words.text(row), type.aligned(words.align));
        }
    }
    ruling.draw(canvas, look_.rowHeight);
}

Band Listing::groupHeading(const std::string& text, const Ruling& ruling) const {
    // Copies the text and the ruling, as the text may be a temporary that is gone before the band
    // is drawn.
    const auto draw = [=, this](Canvas& canvas) {
        canvas.text(padded(ruling.box(0, columns_.size(), groupHeight)), text,
                    Type{look_.points + 0.5}.bold());
        ruling.draw(canvas, groupHeight, columns_.size());
    };
    return {groupHeight, draw, true};
}

Band Listing::totals(const std::string& caption, const Sums& sums, const Ruling& ruling,
                     bool isGrand) const {
    // `sums` is held by reference, so it must live as long as the band; `body` passes members of
    // the listing. The caption is copied.
    const auto draw = [=, this, &sums](Canvas& canvas) {
        const Type type = Type{look_.points}.bold().right();
        // The caption takes the columns before the first amount, or the whole width if there is
        // none.
        const auto first =
            static_cast<std::size_t>(std::ranges::find_if(columns_, isAmount) - columns_.begin());
        const QRectF whole = ruling.box(0, columns_.size(), totalHeight);
        canvas.fill(whole, isGrand ? ink::shade : ink::tint);
        canvas.text(padded(ruling.box(0, first, totalHeight)), caption, type);
        for (std::size_t column = first; column < columns_.size(); ++column) {
            if (!isAmount(columns_[column])) continue;
            canvas.text(ruling.cell(column, totalHeight), amountFormat(sums[column]), type);
        }
        ruling.draw(canvas, totalHeight, first);
        canvas.frame(whole, isGrand ? thickLine : thinLine);
    };
    return {totalHeight, draw};
}

std::vector<Band> Listing::body(double width) const {
    // Shared by the callbacks of all rows, which keep it alive after this method returns.
    const auto ruling = std::make_shared<const Ruling>(*this, width);
    std::vector<Band> bands;
    const auto addTotals = [&](const std::string& caption, const Sums& sums, bool isGrand) {
        // Ties a total to the band above it, so that the last row, its subtotal and the grand
        // total form a chain. `bands` is empty here only when the listing has no groups.
        if (!bands.empty()) bands.back().staysWithNext = true;
        bands.push_back(totals(caption, sums, *ruling, isGrand));
    };

    for (std::size_t group = 0; group < groups_.size(); ++group) {
        const std::string& name = groups_[group].name;
        bands.push_back(groupHeading(name, *ruling));
        const auto reminder =
            std::make_shared<Band>(groupHeading(name + " (continuación)", *ruling));
        for (const Row& row : groups_[group].rows) {
            // `row` refers to the stored group, not to a copy, so it stays valid once the loop has
            // ended.
            const auto draw = [this, ruling, &row](Canvas& canvas) {
                drawRow(canvas, *ruling, row);
            };
            bands.push_back({look_.rowHeight, draw, false, reminder});
        }
        addTotals("Subtotal " + name, subtotals_[group], false);
    }
    addTotals("TOTAL GENERAL", total_, true);
    return bands;
}

}  // namespace xud::report
