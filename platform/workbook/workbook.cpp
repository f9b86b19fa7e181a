#include "platform/workbook/workbook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <map>
#include <memory>

#include "platform/values/text.h"

namespace xud {
namespace {

constexpr int headingFontSize = 8;
/// Five lines: not every application makes room for wrapped text when it opens a file.
constexpr double headingHeight = 56.25;
constexpr int columnNumberFontSize = 10;

bool holdsDates(const WorkbookColumn& column) {
    return column.kind == CellKind::date || column.kind == CellKind::requiredDate;
}

bool holdsTexts(const WorkbookColumn& column) {
    return column.kind == CellKind::text || column.kind == CellKind::numberOrText;
}

/// The layout's width, or enough that no text of the column shrinks below four fifths of its size.
/// Widths count the digits of the application's own font, which are wider than ours at 8 points.
double widthFor(const WorkbookColumn& column, const Rows& rows, int fontSize) {
    if (!holdsTexts(column)) return column.width;
    std::size_t longest = 0;
    for (const Row& row : rows) {
        longest = std::max(longest,
                           lengthOf(trimmedView(std::get<std::string>(row.value(column.field)))));
    }
    const double fitting = static_cast<double>(longest) * fontSize / 9 + 1;
    return std::max(column.width, fitting * 4 / 5);
}

class Writer {
public:
    Writer(const Path& file, const WorkbookLayout& layout, const Rows& rows)
        : file_(file), layout_(layout) {
        lxw_workbook_options rowByRow{.constant_memory = LXW_TRUE};
        book_.reset(workbook_new_opt(narrowName(file).c_str(), &rowByRow));
        if (book_) sheet_ = workbook_add_worksheet(book_.get(), layout.sheetName.c_str());
        if (sheet_ == nullptr) fail();

        // The library looks a format that repeats another up again for every cell.
        std::map<std::pair<std::string, CellKind>, lxw_format*> distinct;
        for (const WorkbookColumn& column : layout.columns) {
            const auto place = static_cast<lxw_col_t>(bodyFormats_.size());
            lxw_format* const format = column.format.empty() ? nullptr : newFormat(column.format);
            const double width = widthFor(column, rows, layout.bodyFontSize);
            check(worksheet_set_column(sheet_, place, place, width, format));
            lxw_format*& body = distinct[{column.format, column.kind}];
            if (body == nullptr) body = bodyFormat(column);
            bodyFormats_.push_back(body);
        }
    }

    /// In the general format: that of an amount would show "1.00".
    void writeColumnNumbers() {
        lxw_format* const format = inArial(columnNumberFontSize);
        format_set_align(format, LXW_ALIGN_CENTER);
        writeLine([&](const WorkbookColumn&) { put(Decimal(column_ + 1), format); });
    }

    void writeHeadings() {
        check(worksheet_set_row(sheet_, row_, headingHeight, nullptr));
        writeLine(
            [&](const WorkbookColumn& column) { put(column.heading, headingFormat(column)); });
    }

    void write(const Row& row) {
        writeLine([&](const WorkbookColumn& column) {
            std::visit([&](const auto& content) { put(content, bodyFormats_[column_]); },
                       contentOf(row, column));
        });
    }

    void close() { check(workbook_close(book_.release())); }

private:
    using Content = std::variant<std::string, Decimal, Date>;

    static Content contentOf(const Row& row, const WorkbookColumn& column) {
        if (column.kind == CellKind::number) return row.number(column.field);
        const Value value = row.value(column.field);
        if (holdsDates(column)) {
            const Date date = std::get<Date>(value);
            if (date.isEmpty() && column.kind == CellKind::requiredDate) return "  /  /    ";
            return date;
        }
        std::string text = trimmed(std::get<std::string>(value));
        if (column.kind == CellKind::numberOrText && !text.empty()) {
            if (const std::optional<Decimal> number = Decimal::parse(text)) return *number;
        }
        return text;
    }

    template <class WriteCell>
    void writeLine(WriteCell writeCell) {
        for (column_ = 0; column_ < layout_.columns.size(); ++column_) {
            writeCell(layout_.columns[column_]);
        }
        ++row_;
    }

    void put(const std::string& text, lxw_format* format) {
        check(worksheet_write_string(sheet_, row_, column_, text.c_str(), format));
    }

    void put(Decimal number, lxw_format* format) {
        check(worksheet_write_number(sheet_, row_, column_, number.nearestDouble(), format));
    }

    void put(Date date, lxw_format* format) {
        // A spreadsheet's calendar begins in 1900.
        if (date.year() < 1900) return put(date.toString(), format);
        lxw_datetime day{.year = date.year(), .month = date.month(), .day = date.day()};
        check(worksheet_write_datetime(sheet_, row_, column_, &day, format));
    }

    lxw_format* newFormat(const std::string& numberFormat) {
        lxw_format* const format = workbook_add_format(book_.get());
        if (format == nullptr) fail();
        if (!numberFormat.empty()) format_set_num_format(format, numberFormat.c_str());
        return format;
    }

    lxw_format* inArial(int size, const std::string& numberFormat = {}) {
        lxw_format* const format = newFormat(numberFormat);
        format_set_font_name(format, "Arial");
        format_set_font_size(format, size);
        format_set_font_color(format, LXW_COLOR_BLACK);
        return format;
    }

    lxw_format* headingFormat(const WorkbookColumn& column) {
        const bool isBold = layout_.headingLines == WorkbookLayout::Line::bold;
        lxw_format* const format = inArial(headingFontSize, column.format);
        format_set_bold(format);
        format_set_text_wrap(format);
        format_set_align(format, LXW_ALIGN_CENTER);
        format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        format_set_border(format, isBold ? LXW_BORDER_MEDIUM : LXW_BORDER_THIN);
        format_set_bg_color(format, column.fill);
        return format;
    }

    lxw_format* bodyFormat(const WorkbookColumn& column) {
        lxw_format* const format = inArial(layout_.bodyFontSize, column.format);
        if (layout_.bodyAlignment == WorkbookLayout::Alignment::centred) {
            format_set_align(format, LXW_ALIGN_CENTER);
        }
        format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        format_set_border(format, LXW_BORDER_THIN);
        format_set_bg_color(format, whiteFill);
        if (holdsDates(column) && column.format.empty())
            format_set_num_format(format, "dd/mm/yyyy");
        format_set_shrink(format);  // or what is too wide would be cut, or show as "###"
        return format;
    }

    void check(lxw_error result) const {
        if (result != LXW_NO_ERROR) fail();
    }

    [[noreturn]] void fail() const {
        std::error_code ignored;
        std::filesystem::remove(file_, ignored);
        throw Error(Error::Kind::system, "No se pudo escribir " + toText(file_) + ".");
    }

    const Path& file_;
    const WorkbookLayout& layout_;
    std::unique_ptr<lxw_workbook, void (*)(lxw_workbook*)> book_{nullptr, lxw_workbook_free};
    lxw_worksheet* sheet_ = nullptr;
    std::vector<lxw_format*> bodyFormats_;
    lxw_row_t row_ = 0;
    lxw_col_t column_ = 0;
};

}  // namespace

void writeWorkbook(const Path& file, const WorkbookLayout& layout, const Rows& rows) {
    Writer writer(file, layout, rows);
    if (layout.numbersColumns) writer.writeColumnNumbers();
    writer.writeHeadings();
    for (const Row& row : rows) writer.write(row);
    writer.close();
}

}  // namespace xud
