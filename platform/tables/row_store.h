#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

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
    /// The rows that a scan under way has read, from the one at `first`. While it lives it is
    /// among `readAhead_`, so that a rewrite of a row that it holds reaches it too.
    struct ReadAhead {
        explicit ReadAhead(RowStore& store);
        ReadAhead(const ReadAhead&) = delete;
        ReadAhead& operator=(const ReadAhead&) = delete;
        ~ReadAhead();

        RowStore& store;
        std::uint64_t first = 0;
        std::span<char> bytes;
    };

    /// Hands over the stored bytes of each row, until it returns false.
    template <class Visit>
    void scanStored(Visit visit);
    void checkMark(std::uint32_t position, std::string_view bytes);
    void load(Row& row, std::uint32_t position, std::string_view bytes);
    void storeMemos(Row& row, const Row* old);
    void rewrite(std::uint32_t position, std::string_view start);

    TableFiles& files_;
    TableHeader header_;
    std::vector<ReadAhead*> readAhead_;  // of the scans under way, inner ones last
};

}  // namespace xud
