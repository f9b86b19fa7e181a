/*
 * Keeps a B+ tree in a file of pages, where each interior entry repeats the last entry of its
 * child. A change descends from the root to one leaf, edits it, and carries back up the entries
 * that now stand for each rewritten node; `crown` then adds or removes levels at the top and
 * records the root. Walks descend once and then follow the links between leaves. Pages come from a
 * free list in the file's header, or from the end of the file.
 */
#include "platform/tables/index_tree.h"

#include <algorithm>
#include <utility>

#include "platform/tables/bytes.h"

namespace xud {
namespace {

constexpr std::size_t firstFreePageOffset = 4;
constexpr std::size_t fileHeaderLength = 1024;
constexpr int deepest = 64;  // anything deeper is a cycle

/// The entry of an interior node beneath which another belongs. Whatever lies beyond the last one
/// belongs to the last child.
std::vector<IndexEntry>::iterator placeOf(const IndexEntry& entry, IndexNode& node) {
    // The last entry is left out of the search, so it is the answer when none before it will do.
    // Over entries B, D and F, C goes to D and Z to F. The node must not be empty.
    return std::lower_bound(node.entries.begin(), node.entries.end() - 1, entry);
}

}  // namespace

void IndexTree::require(bool sound) {
    if (!sound) throw fileDamaged(file_->path(), "el índice debe reconstruirse");
}

std::uint32_t IndexTree::root() {
    return littleEndianAt(file_->read(header_, 4), 0, 4);
}

IndexNode IndexTree::load(std::uint32_t page) {
    // Links are byte offsets. `noPage` is no multiple of 512, so it fails here as well.
    require(page >= fileHeaderLength && page % indexPageSize == 0);
    std::optional<IndexNode> node = format_.decode(file_->read(page, indexPageSize));
    require(node.has_value());
    return std::move(*node);
}

std::uint32_t IndexTree::allocate() {
    std::uint32_t page = littleEndianAt(file_->read(firstFreePageOffset, 4), 0, 4);
    if (page == 0) {
        require(file_->size() % indexPageSize == 0);
        page = static_cast<std::uint32_t>(file_->size());
    } else {
        require(page >= fileHeaderLength && page % indexPageSize == 0);
        const std::string free = file_->read(page, indexPageSize);
        // A free page holds the next free offset and then zeros. A node has its left link at byte
        // 4, either `noPage` or a page offset, so a page in use is not handed out.
        require(free.find_first_not_of('\0', 4) == std::string::npos);
        file_->write(firstFreePageOffset, free.substr(0, 4));
    }
    // Claims the page at once: `store` allocates the next page before it writes this one, and at
    // the end of the file both would otherwise get the same offset.
    file_->write(page, std::string(indexPageSize, '\0'));
    return page;
}

// Pushes the page on the free list. With 2048 at the head, releasing 3072 writes 2048 into that
// page and makes 3072 the head.
void IndexTree::release(std::uint32_t page) {
    std::string free = file_->read(firstFreePageOffset, 4);
    free.resize(indexPageSize);
    file_->write(page, free);
    file_->write(firstFreePageOffset, littleEndian(4, page));
}

void IndexTree::relink(std::uint32_t page, std::uint32_t IndexNode::*side,
                       std::uint32_t neighbour) {
    if (page == noPage) return;
    IndexNode node = load(page);
    node.*side = neighbour;
    // Encoding chooses its own widths, so a page that was packed more tightly when read might no
    // longer fit.
    require(format_.fitting(node.entries, node.isLeaf) == node.entries.size());
    file_->write(page, format_.encode(node));
}

/// Writes a node on its page and on as many more as it needs, or drops it when it is empty. Returns
/// the entries that stand for it in the level above.
IndexTree::Entries IndexTree::store(std::uint32_t page, const IndexNode& node,
                                    std::size_t mostPerPage) {
    if (node.entries.empty()) {
        relink(node.left, &IndexNode::right, node.right);
        relink(node.right, &IndexNode::left, node.left);
        release(page);
        return {};
    }
    Entries above;
    std::uint32_t left = node.left;
    for (std::span rest(node.entries); !rest.empty();) {
        // `mostPerPage` must be at least 1 when there are entries, or the loop would not advance.
        const auto piece = rest.first(std::min(mostPerPage, format_.fitting(rest, node.isLeaf)));
        rest = rest.subspan(piece.size());
        const std::uint32_t right = rest.empty() ? node.right : allocate();
        file_->write(page,
                     format_.encode({node.isLeaf, left, right, {piece.begin(), piece.end()}}));
        above.push_back({piece.back().key, piece.back().position, page});
        // The first piece stays on the original page, so the left neighbour's link still holds.
        // Splitting 1024 before 2048 with a new page 4096 gives 1024, 4096, 2048, and only 2048
        // needs a new left link.
        left = std::exchange(page, right);
    }
    if (above.size() > 1) relink(node.right, &IndexNode::left, left);
    return above;
}

/// Puts a root over the nodes of the top level.
void IndexTree::crown(Entries level) {
    while (level.size() > 1) {
        level = store(allocate(), {.isLeaf = false, .entries = level}, level.size());
    }
    std::uint32_t page = 0;
    if (level.empty()) {
        page = allocate();
        file_->write(page, format_.encode({}));
    } else {
        page = level.front().child;
    }
    // A root with a single child only adds a level, so the child takes its place, as often as
    // needed.
    for (IndexNode top = load(page); !top.isLeaf && top.entries.size() == 1; top = load(page)) {
        release(std::exchange(page, top.entries.front().child));
    }
    if (page != root()) file_->write(header_, littleEndian(4, page));
}

void IndexTree::build(const Entries& entries) {
    crown(store(allocate(), {.entries = entries}, entries.size()));
}

IndexTree::Entries IndexTree::changeBelow(std::uint32_t page, const IndexEntry& entry,
                                          const LeafChange& inLeaf, int depth) {
    require(depth < deepest);
    IndexNode node = load(page);
    if (node.isLeaf) {
        inLeaf(node);
    } else {
        const auto place = placeOf(entry, node);
        const Entries below = changeBelow(place->child, entry, inLeaf, depth + 1);
        // Equality ignores `child`, which is the same page anyway, since `store` keeps the first
        // piece in place. With the last entry unchanged, nothing from here up needs writing.
        if (below.size() == 1 && below.front() == *place) {
            return {{node.entries.back().key, node.entries.back().position, page}};
        }
        // An empty `below` removes the child's entry, and several replace it after a split. If
        // this empties the node, `store` drops it in turn.
        node.entries.insert(node.entries.erase(place), below.begin(), below.end());
    }
    const std::size_t count = node.entries.size();
    const bool fits = format_.fitting(node.entries, node.isLeaf) == count;
    // An overfull node is cut in halves, which leaves room in both: 29 entries become 15 and 14.
    // Pieces that still do not fit are cut smaller by `store`.
    return store(page, node, fits ? count : (count + 1) / 2);
}

void IndexTree::change(const IndexEntry& entry, const LeafChange& inLeaf) {
    crown(changeBelow(root(), entry, inLeaf, 0));
}

void IndexTree::insert(std::span<const IndexEntry> entries) {
    while (!entries.empty()) {
        change(entries.front(), [&](IndexNode& leaf) {
            Entries& old = leaf.entries;
            // The last leaf takes all that remain. Another takes those below its last entry: one
            // ending at 40 takes 10 and 30 and leaves 50 for the next descent. The search starts
            // at the second entry so that each round takes at least one.
            const auto end = leaf.right == noPage || old.empty()
                                 ? entries.end()
                                 : std::lower_bound(entries.begin() + 1, entries.end(), old.back());
            const auto added = old.insert(old.end(), entries.begin(), end);
            std::inplace_merge(old.begin(), added, old.end());
            // Shortens the span that the outer loop tests. The descent's `entry` refers to the
            // element itself, so it stays valid.
            entries = {end, entries.end()};
        });
    }
}

bool IndexTree::erase(const IndexEntry& entry) {
    bool found = false;
    // Key and position must both match, and only the one leaf that the descent reaches is
    // searched.
    change(entry, [&](IndexNode& leaf) { found = std::erase(leaf.entries, entry) != 0; });
    return found;
}

IndexNode IndexTree::leafFor(const IndexEntry& entry) {
    IndexNode node = load(root());
    for (int depth = 0; !node.isLeaf; ++depth) {
        require(depth < deepest);
        node = load(placeOf(entry, node)->child);
    }
    return node;
}

void IndexTree::walkLeaves(IndexNode leaf, bool forwards, const Visitor& visit) {
    for (;;) {
        // After this, `back()` is the entry visited last in either direction, which the order
        // check below relies on.
        if (!forwards) std::ranges::reverse(leaf.entries);
        if (!std::ranges::all_of(leaf.entries, visit)) return;
        const std::uint32_t page = forwards ? leaf.right : leaf.left;
        if (page == noPage) return;

        // Each leaf must go on where the last ended, which also rules out a cycle.
        IndexNode next = load(page);
        require(next.isLeaf && !next.entries.empty() && !leaf.entries.empty());
        require(forwards ? leaf.entries.back() < next.entries.front()
                         : next.entries.back() < leaf.entries.back());
        leaf = std::move(next);
    }
}

void IndexTree::walk(const std::string& key, const Visitor& visit) {
    // The bare key has position 0, so the descent lands at or before the first entry with that
    // key. Lower entries in that leaf are passed over without ending the walk.
    walkLeaves(leafFor({key}), true,
               [&](const IndexEntry& entry) { return entry.key < key || visit(entry); });
}

void IndexTree::walkBackwards(const Visitor& visit) {
    // One byte longer than any key and all 0xFF, compared as unsigned, this sorts after every
    // entry and so leads to the last leaf.
    walkLeaves(leafFor({std::string(format_.keyLength + 1, '\xFF')}), false, visit);
}

}  // namespace xud
