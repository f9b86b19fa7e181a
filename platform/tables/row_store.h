#pragma once

#include <cstdint>
#include <functional>

#include "platform/tables/row.h"
#include "platform/tables/table_files.h"
#include "platform/tables/table_header.h"

namespace xud {

/// The rows of a table with their memos, by position. It knows nothing of locks and tags; what it
/// writes is staged.
class RowStore {
public:
    /// Returns false to end the scan. The row is reused: copy what is to be kept.
    using Visitor = std::function<bool(const Row&)>;
    enum class Deleted { hidden, shown };

    explicit RowStore(TableFiles& files) : files_(files) {}

    TableHeader& header() { return header_; }
    void create(const Structure& structure);

    static bool isDeleted(const Row& row);
    Row read(std::uint32_t position);
    /// Visits the rows that were there when the scan began, in their order.
    void scan(Deleted deleted, const Visitor& visit);

    /// The rows must have this table's shape.
    void append(Row& row);
    void replace(const Row& old, Row& row);
    void markDeleted(const Row& row);
    /// Returns whether there was a deleted row to remove.
    bool compact();
    void clear();

private:
    /// Hands over the stored bytes of each row, until it returns false.
    template <class Visit>
    void scanStored(Visit visit);
    void checkMark(std::uint32_t position, std::string_view bytes);
    void load(Row& row, std::uint32_t position, std::string_view bytes);
    void storeMemos(Row& row, const Row* old);
    void rewrite(std::uint32_t position, std::string_view start);

    TableFiles& files_;
    TableHeader header_;
    std::uint64_t rewrites_ = 0;
};

}  // namespace xud
