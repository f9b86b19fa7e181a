#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/folder.h"
#include "platform/tables/scratch.h"
#include "platform/tables/table_files.h"

namespace xud {

class TableLock;
class TablesLock;
class RowLock;

using RowFilter = std::function<bool(const Row&)>;
using RowChange = std::function<void(Row&)>;

/// `table.rows(where(NO_MES, 9))`
template <class TypedField, class Wanted>
RowFilter where(const TypedField& field, Wanted wanted) {
    return [field, wanted](const Row& row) { return row[field] == wanted; };
}

/// Stands for the name of the tag that was made first.
inline constexpr std::string_view firstTag;

/// An open table: a .DBF file with its .CDX and .FPT. Destroying it closes it.
///
/// Reading needs no lock. Each call sees one whole committed state, the latest, and never a deleted
/// row. The functions handed to a call run while it reads: they must not wait for the user, nor
/// use another opening of the same table.
///
/// Writing needs a `TableLock`, also on a table opened exclusively. What is written under it shows
/// at once in this opening, and to others when it is committed. A commit is all or nothing for the
/// rows, the tags and the memos, and is on the disk when it returns: after a kill, a power cut or a
/// full disk, the next reader finds the whole old state or the whole new one.
///
/// Every failure throws an `Error` that names the file.
class Table {
public:
    /// The file may have the fields in any order, and others besides. The layout's tags are kept
    /// whether or not the file has them yet.
    Table(const Folder& folder, const Layout& layout, Access access = Access::shared);
    /// For a table of which nothing is declared. `name` has no extension.
    Table(const Folder& folder, const std::string& name, Access access = Access::shared);
    Table(Table&&) noexcept;
    Table& operator=(Table&&) noexcept;
    ~Table();

    /// Makes a table with these rows, copied by field name, in place of any earlier one, all or
    /// nothing. It is returned open exclusively.
    static Table create(const Folder& folder, const Layout& layout, const Rows& rows = {});
    static bool exists(const Folder& folder, const std::string& name);
    /// Removes the table's files, unless someone has it open: that throws.
    static void erase(const Folder& folder, const std::string& name);
    /// Does now, in every table of the folder but those in exclusive use, what the next reader
    /// would do about a commit that was cut off, so that programs of others find it done too.
    /// Gives what the user is to hear of: journals that belong to no table of theirs and are left
    /// alone, and steps whose journals are damaged, whose tables stay as they are. Throws, as a
    /// read does, when another program keeps a table's gate closed for longer than any commit
    /// takes; its journal is then left to the next reader.
    static std::vector<Error> recoverIn(const Folder& folder);

    /// Of its files, in capitals and without extension. Tables that are locked together are
    /// locked in the order of their names.
    std::string name() const;

    /// The fields as the file has them, without tags: the structure to copy under another name.
    Layout layoutAs(std::string name) const;
    std::vector<Tag> tags() const;
    /// Rows marked deleted count until the table is compacted.
    std::uint32_t storedRowCount() const;
    Row blankRow() const;
    /// A row of this table's shape with the values of the fields of the same name in `source`, and
    /// the others empty: what `append` stores. Like every write, it takes them unread.
    Row rowFrom(const Row& source) const;

    // In the order of the file. A missing filter takes every row.
    Rows rows(const RowFilter& filter = {}) const;
    std::optional<Row> first(const RowFilter& filter = {}) const;
    void scan(const std::function<void(const Row&)>& visit) const;

    // In the order of a tag; rows with equal keys in the order of the file.
    Rows rowsBy(std::string_view tag) const;
    std::optional<Row> seek(std::string_view tag, const Value& key) const;
    std::optional<Row> lastBy(std::string_view tag) const;

    /// Nothing while another opening holds the table or one of its rows. An opening holds one lock
    /// at a time, and the lock must not outlive it.
    std::optional<TableLock> tryLock();
    std::optional<RowLock> tryLockRow(std::uint32_t position);

    // Under the lock. Rows of another shape are copied by field name. The counts are of the rows
    // that the filter took.
    void append(const Row& row);
    void append(const Rows& rows);
    std::size_t update(const RowFilter& filter, const RowChange& change);
    std::size_t updateAll(const RowChange& change) { return update({}, change); }
    /// Changes the first row that the filter takes, and tells whether there was one.
    bool updateFirst(const RowFilter& filter, const RowChange& change);
    std::size_t markDeleted(const RowFilter& filter);

    // Under the lock, on a table opened exclusively.
    void compact();
    void clear();
    /// Makes the index file anew, whatever state it is in.
    void rebuildTags();

private:
    friend class TableLock;
    friend class TablesLock;
    friend class RowLock;
    class Opening;
    struct Unlock {
        void operator()(Opening* opening) const;
    };

    explicit Table(std::unique_ptr<Opening> opening);

    std::unique_ptr<Opening> opening_;
};

/// The right to write a whole table. What has not been committed when it goes is dropped. So it is
/// when a write or a commit fails, and from then on this lock refuses both: take a new one.
class TableLock {
public:
    /// The lock stays, and may serve further writes. After a failure nothing has been written.
    void commit();

private:
    friend class Table;
    friend class TablesLock;

    explicit TableLock(Table::Opening& opening) : opening_(&opening) {}

    std::unique_ptr<Table::Opening, Table::Unlock> opening_;
};

/// The locks of several tables of one folder, whose writes are committed as one step: after a
/// kill, a power cut or a full disk, the next reader of any of them finds the whole old state of
/// every one, or the whole new state of every one. Others never see one of them changed without
/// the rest.
class TablesLock {
public:
    /// Takes over the locks, and puts them in the order of their tables' names.
    explicit TablesLock(std::vector<TableLock> locks);

    /// The locks stay, and may serve further writes. After a failure nothing has been written in
    /// any of the tables, and the locks refuse to go on.
    void commit();

private:
    std::vector<TableLock> locks_;
};

/// The right to write one row, while others write other rows.
class RowLock {
public:
    /// Changes the row and commits. Returns false when the row is deleted or does not exist.
    bool update(const RowChange& change);

private:
    friend class Table;

    explicit RowLock(Table::Opening& opening) : opening_(&opening) {}

    std::unique_ptr<Table::Opening, Table::Unlock> opening_;
};

}  // namespace xud
