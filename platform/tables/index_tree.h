#pragma once

#include <functional>

#include "platform/tables/index_node.h"
#include "platform/tables/staged_file.h"

namespace xud {

/// One B+ tree of a .CDX file: a tag, or the directory of the tags. Pages that make no sense throw
/// `Error`.
class IndexTree {
public:
    /// Returns false to end the walk.
    using Visitor = std::function<bool(const IndexEntry&)>;

    /// `header` is the offset of the tree's header, which holds the offset of its root.
    IndexTree(StagedFile& file, std::uint32_t header, NodeFormat format)
        : file_(&file), header_(header), format_(format) {}

    /// Writes a new tree of sorted entries on fresh pages.
    void build(const std::vector<IndexEntry>& entries);
    /// Takes sorted entries, and writes each leaf once for all that belong in it.
    void insert(std::span<const IndexEntry> entries);
    void insert(const IndexEntry& entry) { insert({&entry, 1}); }
    /// Returns whether the entry was there.
    bool erase(const IndexEntry& entry);

    /// From the first entry whose key is not below `key`.
    void walk(const std::string& key, const Visitor& visit);
    void walkBackwards(const Visitor& visit);

private:
    using Entries = std::vector<IndexEntry>;
    using LeafChange = std::function<void(IndexNode&)>;

    void change(const IndexEntry& entry, const LeafChange& inLeaf);
    Entries changeBelow(std::uint32_t page, const IndexEntry& entry, const LeafChange& inLeaf,
                        int depth);
    Entries store(std::uint32_t page, const IndexNode& node, std::size_t mostPerPage);
    void crown(Entries level);
    void relink(std::uint32_t page, std::uint32_t IndexNode::*side, std::uint32_t neighbour);
    IndexNode leafFor(const IndexEntry& entry);
    void walkLeaves(IndexNode leaf, bool forwards, const Visitor& visit);

    std::uint32_t root();
    IndexNode load(std::uint32_t page);
    std::uint32_t allocate();
    void release(std::uint32_t page);
    void require(bool sound);

    StagedFile* file_;
    std::uint32_t header_;
    NodeFormat format_;
};

}  // namespace xud
