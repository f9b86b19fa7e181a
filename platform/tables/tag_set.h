#pragma once

#include <string>
#include <vector>

#include "platform/tables/index_tree.h"
#include "platform/tables/key_form.h"
#include "platform/tables/row_store.h"

namespace xud {

/// The tags of a table, and their upkeep in its .CDX file: those that the file has, in the order
/// of their creation, and those that the layout declares besides.
///
/// An index that is missing, lacks a declared tag or was last written by another program is not in
/// step. Until the next write rebuilds it, its order is worked out from the rows. A tag whose key
/// cannot be evaluated is left out of the rebuilt file, so that nobody finds it stale.
class TagSet {
public:
    enum class Damage { throws, ignored };

    /// `rows` must be as they were last committed.
    TagSet(StagedFile& file, RowStore& rows, const std::vector<Tag>& declared, Damage damage);

    std::vector<Tag> tags() const;

    /// Visits the live rows of a tag: all, those of one key, or all from the last backwards.
    void walk(std::string_view tag, const RowStore::Visitor& visit);
    void walk(std::string_view tag, const Value& key, const RowStore::Visitor& visit);
    void walkBackwards(std::string_view tag, const RowStore::Visitor& visit);

    void rowAppended(const Row& row);
    void rowReplaced(const Row& old, const Row& row);
    /// After the rows have moved, or to have the file made anew.
    void invalidate();
    /// Brings the file in step, before a commit.
    void finish();

private:
    struct Member {
        Tag tag;
        KeyForm form;
        std::uint32_t header = 0;
        std::vector<IndexEntry> waiting;  ///< Go into the tree together, when it is next needed.
    };

    void readDirectory();
    void declare(const Tag& tag);
    const Member& named(std::string_view tag) const;
    IndexTree treeOf(const Member& member);
    std::vector<IndexEntry> entriesFromRows(const Member& member);
    void walkFrom(const Member& member, const std::string& key, const IndexTree::Visitor& visit);
    bool visitRow(const Member& member, const IndexEntry& entry, const RowStore::Visitor& visit);
    void insertWaiting(Member& member);
    void catchUp();
    void rebuild();

    StagedFile& file_;
    RowStore& rows_;
    std::vector<Member> members_;
    bool inStep_ = false;
    bool written_ = false;
};

}  // namespace xud
