#include "platform/workbook/xls_file.h"

#include <algorithm>
#include <bit>

#include "platform/tables/bytes.h"
#include "platform/values/error.h"
#include "platform/values/text.h"
#include "platform/workbook/compound_file.h"

// The workbook is a run of records (version 8 of the format): those that the sheets share, and then
// those of the one sheet.

namespace xud {
namespace {

constexpr std::size_t mostRows = 65535;

enum class Record : std::uint16_t {
    begin = 0x0809,
    end = 0x000A,
    codePage = 0x0042,
    bookWindow = 0x003D,
    font = 0x0031,
    numberFormat = 0x041E,
    cellFormat = 0x00E0,
    style = 0x0293,
    sheet = 0x0085,
    column = 0x007D,
    dimensions = 0x0200,
    text = 0x0204,
    number = 0x0203,
    sheetWindow = 0x023E,
};

/// The cell formats, which come after the fifteen styles that every workbook must have.
enum class Look : std::uint16_t { general = 15, heading, whole, amount, date };

constexpr std::size_t boldFont = 1;
constexpr std::size_t dateFormat = 164;  // the first number that is free for a workbook's own

/// Sixteen-bit words, of which records mostly consist.
std::string words(std::initializer_list<std::size_t> values) {
    std::string bytes;
    for (const std::size_t value : values) bytes += littleEndian(2, value);
    return bytes;
}

/// Its length, in `lengthBytes` bytes, and the text in UTF-16.
std::string counted(std::size_t lengthBytes, std::string_view text) {
    const std::u16string characters = toUtf16(text);
    std::string bytes = littleEndian(lengthBytes, characters.size()) + '\1';
    for (const char16_t character : characters) bytes += littleEndian(2, character);
    return bytes;
}

void add(std::string& stream, Record record, std::string_view body = {}) {
    stream += words({static_cast<std::size_t>(record), body.size()});
    stream += body;
}

void addBegin(std::string& stream, std::size_t part) {
    add(stream, Record::begin, words({0x0600, part, 0x0DBB, 0x07CC, 0, 0, 6, 0}));
}

std::string sharedRecords(const std::string& sheetName) {
    std::string stream;
    addBegin(stream, 0x0005);
    add(stream, Record::codePage, words({1200}));
    add(stream, Record::bookWindow, words({0, 0, 16000, 9000, 0x0038, 0, 0, 1, 600}));
    for (std::size_t font = 0; font < 4; ++font) {
        const std::size_t weight = font == boldFont ? 700 : 400;
        add(stream, Record::font, words({200, 0, 0x7FFF, weight, 0, 0, 0}) + counted(1, "Arial"));
    }
    add(stream, Record::numberFormat, words({dateFormat}) + counted(2, "dd/mm/yyyy"));

    const auto addFormat = [&](std::size_t font, std::size_t numberFormat, bool isStyle) {
        add(stream, Record::cellFormat,
            words({font, numberFormat, isStyle ? 0xFFF5U : 0x0001U, 0x0020, isStyle ? 0U : 0x0C00U,
                   0, 0, 0, 0, 0x20C0}));
    };
    for (int style = 0; style < static_cast<int>(Look::general); ++style) addFormat(0, 0, true);
    addFormat(0, 0, false);
    addFormat(boldFont, 0, false);
    addFormat(0, 1, false);  // "0"
    addFormat(0, 2, false);  // "0.00"
    addFormat(0, dateFormat, false);
    add(stream, Record::style, words({0x8000, 0xFF00}));

    const std::string name = words({0}) + counted(1, sheetName);
    const std::size_t sheetOffset = stream.size() + (4 + 4 + name.size()) + 4;
    add(stream, Record::sheet, littleEndian(4, sheetOffset) + name);
    add(stream, Record::end);
    return stream;
}

class SheetRecords {
public:
    explicit SheetRecords(std::string& stream) : stream_(stream) {}

    void text(std::size_t row, std::size_t column, Look look, std::string_view value) {
        if (value.empty()) return;
        add(stream_, Record::text, place(row, column, look) + counted(2, value));
    }

    void number(std::size_t row, std::size_t column, Look look, Decimal value) {
        const auto bits = std::bit_cast<std::uint64_t>(value.nearestDouble());
        add(stream_, Record::number, place(row, column, look) + littleEndian(8, bits));
    }

    void date(std::size_t row, std::size_t column, Date value) {
        // Sheets count days from the end of 1899, but believe in a 29 February 1900.
        if (value < Date(1900, 3, 1)) return text(row, column, Look::general, value.toString());
        number(row, column, Look::date, value - Date(1899, 12, 30));
    }

private:
    static std::string place(std::size_t row, std::size_t column, Look look) {
        return words({row, column, static_cast<std::size_t>(look)});
    }

    std::string& stream_;
};

/// In digits of the sheet's font, as wide as the heading and the longest value need. A capital is
/// wider than a digit.
std::size_t widthOf(const Field& field, const Rows& rows) {
    constexpr std::size_t widest = 255;
    constexpr std::size_t dateWidth = 10;
    std::size_t characters = std::max<std::size_t>(lengthOf(field.name()) + 1, 8);  // in bold
    for (const Row& row : rows) {
        const Value value = row.value(field);
        std::size_t needed = dateWidth;
        if (const auto* number = std::get_if<Decimal>(&value)) {
            needed = number->toString(field.decimals()).size();
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            needed = (lengthOf(*text) * 6 + 4) / 5;
        }
        characters = std::max(characters, needed);
    }
    return std::min(characters + 2, widest);
}

}  // namespace

std::string xlsFileOf(const std::string& sheetName, const std::vector<Field>& fields,
                      const Rows& rows) {
    if (rows.size() > mostRows) {
        throw Error(Error::Kind::tooWide, "Hay demasiadas filas para la hoja " + sheetName + ".");
    }
    std::string stream = sharedRecords(sheetName);
    addBegin(stream, 0x0010);
    for (std::size_t column = 0; column < fields.size(); ++column) {
        add(stream, Record::column,
            words({column, column, 256 * widthOf(fields[column], rows),
                   static_cast<std::size_t>(Look::general), 0, 0}));
    }
    add(stream, Record::dimensions,
        littleEndian(4, 0) + littleEndian(4, rows.size() + 1) + words({0, fields.size(), 0}));

    SheetRecords cells(stream);
    for (std::size_t column = 0; column < fields.size(); ++column) {
        cells.text(0, column, Look::heading, fields[column].name());
    }
    for (std::size_t line = 1; line <= rows.size(); ++line) {
        for (std::size_t column = 0; column < fields.size(); ++column) {
            const Field& field = fields[column];
            const Value value = rows[line - 1].value(field);
            if (const auto* number = std::get_if<Decimal>(&value)) {
                cells.number(line, column, field.decimals() == 0 ? Look::whole : Look::amount,
                             *number);
            } else if (const auto* date = std::get_if<Date>(&value)) {
                cells.date(line, column, *date);
            } else {
                cells.text(line, column, Look::general, std::get<std::string>(value));
            }
        }
    }
    add(stream, Record::sheetWindow, words({0x06B6, 0, 0, 64, 0, 0, 0, 0, 0}));
    add(stream, Record::end);
    return compoundFileOf("Workbook", std::move(stream));
}

}  // namespace xud
