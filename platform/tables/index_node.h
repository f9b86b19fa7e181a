#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace xud {

inline constexpr std::size_t indexPageSize = 512;
inline constexpr std::uint32_t noPage = 0xFFFFFFFF;

/// In a leaf, a key and the position of its row. In an interior node, the last entry beneath a
/// child, and that child.
struct IndexEntry {
    std::string key;
    std::uint32_t position = 0;
    std::uint32_t child = 0;

    friend std::strong_ordering operator<=>(const IndexEntry& a, const IndexEntry& b) {
        const int keys = a.key.compare(b.key);
        return keys != 0 ? keys <=> 0 : a.position <=> b.position;
    }
    friend bool operator==(const IndexEntry& a, const IndexEntry& b) { return std::is_eq(a <=> b); }
};

struct IndexNode {
    bool isLeaf = true;
    std::uint32_t left = noPage;
    std::uint32_t right = noPage;
    std::vector<IndexEntry> entries;
};

/// How the nodes of one tree are laid out on the pages of a .CDX file.
struct NodeFormat {
    std::size_t keyLength;
    char trail;

    /// How many of the first entries one page can hold.
    std::size_t fitting(std::span<const IndexEntry> entries, bool inLeaf) const;
    /// A node without neighbours is written as the root.
    std::string encode(const IndexNode& node) const;
    /// Nothing for a page that is not a node.
    std::optional<IndexNode> decode(std::string_view page) const;
};

}  // namespace xud
