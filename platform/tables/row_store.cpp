#include "platform/tables/row_store.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/tables/bytes.h"
#include "platform/tables/memo_file.h"

namespace xud {
namespace {

constexpr char liveMark = ' ';
constexpr char deletedMark = '*';
constexpr std::size_t scanBytes = std::size_t{128} * 1024;

std::uint32_t blockOf(std::string_view pointer) {
    return pointer.size() == 4 ? littleEndianAt(pointer, 0, 4)
                               : static_cast<std::uint32_t>(leadingNumber(pointer));
}

std::string pointerTo(std::uint32_t block, std::size_t width) {
    if (width == 4) return littleEndian(4, block);
    return rightAligned(block == 0 ? "" : std::to_string(block), width);
}

}  // namespace

void RowStore::create(const Structure& structure) {
    header_ = TableHeader::create(files_.data(), structure);
    clear();
}

bool RowStore::isDeleted(const Row& row) {
    return row.bytes_.front() == deletedMark;
}

void RowStore::checkMark(std::uint32_t position, std::string_view bytes) {
    if (bytes.front() == liveMark || bytes.front() == deletedMark) return;
    throw fileDamaged(files_.data().path(),
                      "el registro " + std::to_string(position) + " no es válido");
}

void RowStore::load(Row& row, std::uint32_t position, std::string_view bytes) {
    checkMark(position, bytes);
    row.bytes_ = bytes;
    row.position_ = position;
    // Without their file the memos read as empty; a table that needs them refuses to open.
    if (row.memos_.empty() || files_.memo().size() == 0) return;
    for (const Column& column : header_.structure->columns()) {
        if (!column.isMemo()) continue;
        const std::uint32_t block = isDeleted(row) ? 0 : blockOf(row.stored(column));
        row.memos_[column.memo] = block == 0 ? "" : memo_file::read(files_.memo(), block);
    }
}

Row RowStore::read(std::uint32_t position) {
    Row row(header_.structure);
    load(row, position, files_.data().read(header_.offsetOf(position), row.bytes_.size()));
    return row;
}

RowStore::ReadAhead::ReadAhead(RowStore& store) : store(store) {
    store.readAhead_.push_back(this);
}

RowStore::ReadAhead::~ReadAhead() {
    std::erase(store.readAhead_, this);
}

template <class Visit>
void RowStore::scanStored(Visit visit) {
    const std::size_t length = header_.structure->rowLength();
    const std::uint64_t last = header_.rowCount;
    std::string buffer;
    // The visitor may write a row that lies further on in the buffer.
    ReadAhead ahead(*this);
    for (std::uint64_t position = 1; position <= last;) {
        buffer.resize(std::min<std::uint64_t>(scanBytes / length, last - position + 1) * length);
        files_.data().read(header_.offsetOf(position), buffer);
        ahead.first = position;
        ahead.bytes = buffer;
        for (std::span<char> rest = buffer; !rest.empty(); rest = rest.subspan(length)) {
            if (!visit(static_cast<std::uint32_t>(position++), {rest.data(), length})) return;
        }
    }
}

void RowStore::scan(Deleted deleted, const Visitor& visit) {
    Row row(header_.structure);
    scanStored([&](std::uint32_t position, std::string_view bytes) {
        if (bytes.front() == deletedMark && deleted == Deleted::hidden) return true;
        load(row, position, bytes);
        return visit(row);
    });
}

void RowStore::storeMemos(Row& row, const Row* old) {
    if (row.memos_.empty()) return;
    for (const Column& column : header_.structure->columns()) {
        if (!column.isMemo()) continue;
        const std::string& content = row.memos_[column.memo];
        std::uint32_t block = 0;
        if (old != nullptr && old->memos_[column.memo] == content) {
            block = blockOf(old->stored(column));
        } else if (!content.empty()) {
            using memo_file::Kind;
            block = memo_file::append(files_.memo(),
                                      column.type() == 'M' ? Kind::text : Kind::picture, content);
        }
        const auto width = static_cast<std::size_t>(column.width());
        pointerTo(block, width).copy(row.bytes_.data() + column.offset, width);
    }
}

void RowStore::append(Row& row) {
    storeMemos(row, nullptr);
    row.position_ = ++header_.rowCount;
    files_.data().write(header_.offsetOf(row.position_), row.bytes_);
}

void RowStore::replace(const Row& old, Row& row) {
    storeMemos(row, &old);
    row.position_ = old.position_;
    rewrite(row.position_, row.bytes_);
}

void RowStore::markDeleted(const Row& row) {
    rewrite(row.position_, {&deletedMark, 1});
}

void RowStore::rewrite(std::uint32_t position, std::string_view start) {
    files_.data().write(header_.offsetOf(position), start);
    const std::size_t length = header_.structure->rowLength();
    for (ReadAhead* ahead : readAhead_) {
        if (position < ahead->first) continue;
        const std::uint64_t at = (position - ahead->first) * length;
        if (at < ahead->bytes.size()) start.copy(ahead->bytes.data() + at, start.size());
    }
}

bool RowStore::compact() {
    std::uint32_t kept = 0;
    scanStored([&](std::uint32_t position, std::string_view bytes) {
        checkMark(position, bytes);
        if (bytes.front() == liveMark && ++kept != position) {
            files_.data().write(header_.offsetOf(kept), bytes);
        }
        return true;
    });
    return std::exchange(header_.rowCount, kept) != kept;
}

void RowStore::clear() {
    header_.rowCount = 0;
    if (header_.structure->memoCount() != 0) memo_file::reset(files_.memo());
}

}  // namespace xud
