#include "platform/tables/row.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <utility>

#include "platform/tables/bytes.h"
#include "platform/values/error.h"

namespace xud {
namespace {

bool isDigits(const Column& column) {
    return column.type() == 'N' || column.type() == 'F';
}

bool isText(const Column& column) {
    return column.type() == 'C' || column.type() == 'M';
}

/// The binary floating point of a table from elsewhere, as the shortest decimal that names it.
std::optional<Decimal> decimalOf(double value) {
    std::array<char, 40> text{};
    char* const begin = text.data();
    auto written = std::to_chars(begin, begin + 19, value, std::chars_format::fixed);
    if (written.ec != std::errc{}) {
        written = std::to_chars(begin, begin + text.size(), value, std::chars_format::fixed, 6);
    }
    if (written.ec != std::errc{}) return std::nullopt;
    return Decimal::parse({begin, written.ptr});
}

/// Nothing when the value is too wide for the column.
std::optional<std::string> storedNumber(const Column& column, Decimal value) try {
    switch (column.type()) {
        case 'I':
            if (!std::in_range<std::int32_t>(value.whole())) return std::nullopt;
            return littleEndian(4, static_cast<std::uint64_t>(value.whole()));
        case 'Y':
            return littleEndian(8, static_cast<std::uint64_t>(value.rounded(4).units()));
        case 'B':
            return littleEndian(8, std::bit_cast<std::uint64_t>(value.nearestDouble()));
        default:
            std::string digits = value.toString(std::min(column.decimals(), Decimal::maxScale));
            if (std::cmp_greater(digits.size(), column.width())) return std::nullopt;
            return digits;
    }
} catch (const Error&) {
    return std::nullopt;  // with the column's decimals it is too wide even for a Decimal
}

}  // namespace

Row::Row(std::shared_ptr<const Structure> structure)
    : structure_(std::move(structure)),
      bytes_(structure_->blankRow()),
      memos_(structure_->memoCount()) {}

bool Row::isNull(const Column& column) const {
    return column.nullBit != 0 && (byteAt(bytes_, column.nullBit / 8) >> column.nullBit % 8 & 1);
}

std::string_view Row::stored(const Column& column) const {
    const std::string& bytes = isNull(column) ? structure_->blankRow() : bytes_;
    return {bytes.data() + column.offset, static_cast<std::size_t>(column.width())};
}

char* Row::overwrite(const Column& column) {
    if (column.nullBit != 0) {
        char& flags = bytes_[column.nullBit / 8];
        flags = static_cast<char>(flags & ~(1 << column.nullBit % 8));
    }
    if (column.isMemo()) memos_[column.memo].clear();
    char* const place = bytes_.data() + column.offset;
    std::copy_n(structure_->blankRow().data() + column.offset, column.width(), place);
    return place;
}

void Row::unreadable(const Column& column) const {
    throw Error(Error::Kind::damaged, "La tabla " + structure_->source() +
                                          " está dañada: el campo " + fromCodePage(column.name()) +
                                          " tiene un valor que no es de su tipo.");
}

std::string Row::text(const Column& column) const {
    if (column.type() == 'G') return memos_[column.memo];
    if (column.type() == 'M') return fromCodePage(memos_[column.memo], structure_->codePage());
    if (column.type() == 'C') {
        return fromCodePage(withoutPadding(stored(column)), structure_->codePage());
    }
    if (column.isNumber()) return number(column).toString();
    unreadable(column);
}

Decimal Row::number(const Column& column) const {
    const std::string_view bytes = stored(column);
    std::optional<Decimal> value;
    if (isDigits(column) || column.type() == 'C') {
        value = Decimal::parse(withoutPadding(bytes));
    } else if (!column.isNumber()) {
        unreadable(column);
    } else if (column.type() == 'I') {
        value = littleEndianAt<std::int32_t>(bytes, 0, 4);
    } else if (column.type() == 'Y') {
        value = Decimal::ofUnits(littleEndianAt<std::int64_t>(bytes, 0, 8), 4);
    } else {
        value = decimalOf(std::bit_cast<double>(littleEndianAt<std::uint64_t>(bytes, 0, 8)));
    }
    if (!value) unreadable(column);
    return *value;
}

Date Row::date(const Column& column) const {
    if (!column.isDate() || column.width() != 8) unreadable(column);
    const std::string_view bytes = stored(column);
    if (withoutPadding(bytes).empty() || bytes == "00000000") return {};

    std::optional<Date> value;
    if (column.type() == 'T') {
        value = Date::ofJulianDay(littleEndianAt<int>(bytes, 0, 4));
    } else if (int digits = 0;
               std::from_chars(bytes.data(), bytes.data() + 8, digits).ptr == bytes.data() + 8) {
        value = Date::ifValid(digits / 10000, digits / 100 % 100, digits % 100);
    }
    if (!value) unreadable(column);
    return *value;
}

bool Row::flag(const Column& column) const {
    if (column.type() != 'L') unreadable(column);
    return stored(column).find_first_of("TtYy") == 0;
}

void Row::setText(const Column& column, std::string_view value) {
    if (!isText(column) && column.type() != 'G') unreadable(column);
    std::string bytes =
        column.type() == 'G' ? std::string(value) : toCodePage(value, structure_->codePage());
    char* const place = overwrite(column);
    if (column.isMemo()) {
        memos_[column.memo] = std::move(bytes);
    } else {
        bytes.copy(place, static_cast<std::size_t>(column.width()));
    }
}

void Row::setNumber(const Column& column, Decimal value) {
    if (!column.isNumber()) unreadable(column);
    const std::optional<std::string> bytes = storedNumber(column, value);
    if (!bytes) {
        throw Error(Error::Kind::tooWide, "El valor " + value.toString() + " no cabe en el campo " +
                                              fromCodePage(column.name()) + " de la tabla " +
                                              structure_->source() + ".");
    }
    std::ranges::copy_backward(*bytes, overwrite(column) + column.width());
}

void Row::setDate(const Column& column, Date value) {
    if (!column.isDate() || column.width() != 8) unreadable(column);
    char* const place = overwrite(column);
    if (value.isEmpty()) return;
    const std::string bytes =
        column.type() == 'T'
            ? littleEndian(8, static_cast<std::uint64_t>(value.julianDay()))
            : zeroPadded(value.year() * 10000 + value.month() * 100 + value.day(), 8);
    std::ranges::copy(bytes, place);
}

Value Row::value(const Field& field) const {
    const Column& column = columnOf(field);
    if (column.isNumber()) return number(column);
    if (column.isDate()) return date(column);
    if (column.type() == 'L') return flag(column);
    return text(column);
}

void Row::setValue(const Field& field, const Value& value) {
    const Column& column = columnOf(field);
    if (const auto* asText = std::get_if<std::string>(&value)) return setText(column, *asText);
    if (const auto* asNumber = std::get_if<Decimal>(&value)) return setNumber(column, *asNumber);
    if (const auto* asDate = std::get_if<Date>(&value)) return setDate(column, *asDate);
    if (column.type() != 'L') unreadable(column);
    *overwrite(column) = std::get<bool>(value) ? 'T' : 'F';
}

void Row::clear(std::span<const Field> fields) {
    for (const Field& field : fields) {
        const Column& column = columnOf(field);
        if (column.isNumber()) {
            setNumber(column, 0);
        } else {
            overwrite(column);
        }
    }
}

void Row::copyFrom(const Row& source, Taking taking) {
    // Only a row read from a file can hold bytes that make no sense.
    const bool checking =
        taking == Taking::checked && source.position_ != 0 && structure_ != source.structure_;
    if (structure_->sameShapeAs(*source.structure_)) {
        if (checking) source.verify();
        bytes_ = source.bytes_;
        memos_ = source.memos_;
        return;
    }
    for (const Column& to : structure_->columns()) {
        if (const Column* from = source.structure_->find(to)) {
            copyField(to, source, *from, checking);
        }
    }
}

void Row::copyField(const Column& to, const Row& source, const Column& from, bool checking) {
    const std::string_view bytes = source.stored(from);
    const bool alike =
        to.type() == from.type() && to.width() == from.width() && to.decimals() == from.decimals();
    const bool sameCodePage = structure_->codePage() == source.structure_->codePage();

    if (alike && !to.isMemo() && to.type() != '0' && (sameCodePage || to.type() != 'C')) {
        if (checking) source.check(from);
        std::ranges::copy(bytes, overwrite(to));
    } else if (to.isNumber() && from.isNumber()) {
        setNumber(to, source.number(from));
    } else if (to.isDate() && from.isDate()) {
        setDate(to, source.date(from));
    } else if ((isText(to) && (isText(from) || from.isNumber())) ||
               (to.type() == 'G' && from.type() == 'G')) {
        setText(to, source.text(from));
    } else if (to.isNumber() && from.type() == 'C') {
        setNumber(to, Decimal::parse(withoutPadding(bytes)).value_or(0));
    }
    // Fields of kinds that have nothing in common are passed over, like those of another name.
}

void Row::check(const Column& column) const {
    if (column.isNumber()) number(column);
    if (column.isDate()) date(column);
}

void Row::verify() const {
    for (const Column& column : structure_->columns()) check(column);
}

bool operator==(const Row& a, const Row& b) {
    if (!a.structure_->sameShapeAs(*b.structure_) || a.memos_ != b.memos_) return false;
    if (a.memos_.empty()) return a.bytes_ == b.bytes_;
    // Where a memo lies in its file is no part of the content.
    return std::ranges::all_of(a.structure_->columns(), [&](const Column& column) {
        return column.isMemo() || a.stored(column) == b.stored(column);
    });
}

}  // namespace xud
