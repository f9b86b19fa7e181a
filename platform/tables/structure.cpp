#include "platform/tables/structure.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "platform/tables/bytes.h"
#include "platform/values/error.h"

namespace xud {
namespace {

char blankOf(const Column& column) {
    const bool isText = std::string_view("CNFDL").find(column.type()) != std::string_view::npos;
    return isText || (column.isMemo() && column.width() != 4) ? ' ' : '\0';
}

}  // namespace

bool Column::isNumber() const {
    return type() == 'N' || type() == 'F' || (type() == 'I' && width() == 4) ||
           ((type() == 'Y' || type() == 'B') && width() == 8);
}

Structure::Structure(std::string source, CodePage codePage, std::vector<Column> columns)
    : source_(std::move(source)),
      codePage_(codePage),
      columns_(std::move(columns)),
      slots_(std::bit_ceil(columns_.size() * 4 + 1)),
      blankRow_(" "),
      shape_(1, static_cast<char>(codePage)) {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        Column& column = columns_[i];
        column.offset = blankRow_.size();
        if (column.isMemo()) column.memo = memoCount_++;
        blankRow_.append(static_cast<std::size_t>(column.width()), blankOf(column));
        shape_ += littleEndian(8, column.key()) +
                  std::string{column.type(), static_cast<char>(column.width()),
                              static_cast<char>(column.decimals()), column.nullable ? 'n' : '-'};
        std::uint16_t& slot = slots_[slotOf(column)];
        if (slot == 0) slot = static_cast<std::uint16_t>(i + 1);
    }

    const auto flags = std::ranges::find(columns_, '0', &Column::type);
    if (flags == columns_.end()) return;
    std::size_t bit = flags->offset * 8;
    const std::size_t end = bit + static_cast<std::size_t>(flags->width()) * 8;
    for (Column& column : columns_) {
        if (column.nullable && bit < end) column.nullBit = bit++;
    }
}

std::size_t Structure::slotOf(const Field& field) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = (field.key() * 0x9E3779B97F4A7C15 >> 40) & mask;
    while (slots_[slot] != 0 && columns_[slots_[slot] - 1].key() != field.key()) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

const Column* Structure::find(const Field& field) const {
    const std::size_t place = slots_[slotOf(field)];
    return place == 0 ? nullptr : &columns_[place - 1];
}

const Column& Structure::columnOf(const Field& field) const {
    if (const Column* column = find(field)) return *column;
    throw Error(Error::Kind::missing,
                "La tabla " + source_ + " no tiene el campo " + std::string(field.name()) + ".");
}

}  // namespace xud
