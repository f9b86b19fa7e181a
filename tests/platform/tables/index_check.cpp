/*
 * Walks an index file page by page, throws at the first rule it finds broken and otherwise returns
 * the row positions of each tag in key order. The directory tree at offset 0 gives the tags' names
 * and the offsets of their headers, and each tag's tree is then walked in the same way. The
 * claimed pages are kept for the whole run, so that a page used twice or by nobody is noticed. Key
 * length, levels and entries belong to one tree and start anew with the next.
 */
#include "tests/platform/tables/index_check.h"

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>

namespace xud {
namespace {

constexpr std::uint64_t none = 0xFFFFFFFF;

using Entry = std::pair<std::string, std::uint32_t>;

void require(bool sound, const std::string& what, std::uint64_t page) {
    if (!sound) throw std::runtime_error("wrong " + what + " at " + std::to_string(page));
}

class Checker {
public:
    explicit Checker(const std::string& file) : file_(file) {}

    TagOrders run() {
        TagOrders orders;
        // This loop needs its own copy of the directory's entries, since each call of tree inside
        // it clears entries_.
        for (const auto& [name, header] : tree(0)) {
            auto& order = orders[name.substr(0, name.find(' '))];
            for (const Entry& entry : tree(header)) order.push_back(entry.second);
        }
        // Pages outside the trees form a chain that starts at byte 4 and ends at 0. Claiming them
        // also stops a chain that loops.
        for (std::uint64_t page = little(4, 4); page != 0; page = little(page, 4)) claim(page);
        require(claimed_.size() * 512 == file_.size(), "number of pages", file_.size());
        return orders;
    }

private:
    std::uint64_t little(std::uint64_t at, std::uint64_t width) const {
        return width == 0 ? 0 : little(at + 1, width - 1) << 8 | std::uint8_t(file_.at(at));
    }

    // Bytes 00 00 02 00 are 0x00020000 to little and 0x200, or 512, once swapped.
    std::uint32_t big(std::uint64_t at) const { return __builtin_bswap32(little(at, 4)); }

    void claim(std::uint64_t page) {
        require(page % 512 == 0 && claimed_.insert(page).second, "use of the page", page);
    }

    std::vector<Entry> tree(std::uint64_t header) {
        claim(header);
        claim(header + 512);
        keyLength_ = little(header + 12, 2);
        levels_.clear();
        entries_.clear();
        node(little(header, 4), 0);

        for (const std::vector<std::uint64_t>& level : levels_) {
            for (std::size_t i = 0; i < level.size(); ++i) {
                const std::uint64_t page = level[i];
                // The root's level has 1 and the lowest level 2, so a lone page has 3 and a page
                // in between 0. A leaf above the lowest level fails here, which keeps the leaves
                // at one depth.
                const int kind = (&level == &levels_.front()) | (&level == &levels_.back()) << 1;
                require(little(page, 2) == std::uint64_t(kind), "attributes", page);
                require(little(page + 4, 4) == (i == 0 ? none : level[i - 1]), "left link", page);
                require(little(page + 8, 4) == (i + 1 == level.size() ? none : level[i + 1]),
                        "right link", page);
            }
        }
        // Keys are compared first and positions second, so equal keys need rising positions and a
        // repeated entry fails.
        require(std::ranges::adjacent_find(entries_, std::greater_equal()) == entries_.end(),
                "order", header);
        return entries_;
    }

    void node(std::uint64_t page, std::size_t depth) {
        claim(page);
        levels_.resize(std::max(levels_.size(), depth + 1));
        levels_[depth].push_back(page);
        const std::uint64_t count = little(page + 2, 2);
        require(count > 0 || depth == 0, "number of entries", page);
        if ((little(page, 2) & 2) != 0) return leaf(page, count);

        require(count * (keyLength_ + 8) <= 500, "number of entries", page);
        for (std::uint64_t i = 0, at = page + 12; i < count; ++i, at += keyLength_ + 8) {
            // The child goes first: entries_ then ends with the child's last entry, which this
            // interior entry has to repeat.
            node(big(at + keyLength_ + 4), depth + 1);
            require(entries_.back() == Entry(file_.substr(at, keyLength_), big(at + keyLength_)),
                    "interior key", page);
        }
    }

    void leaf(std::uint64_t page, std::uint64_t count) {
        const auto positionBits = little(page + 20, 1);
        const auto sharedBits = little(page + 21, 1);
        const auto trailBits = little(page + 22, 1);
        const auto width = little(page + 23, 1);
        const auto positionMask = little(page + 14, 4);
        const auto sharedMask = little(page + 18, 1);
        const auto trailMask = little(page + 19, 1);
        require(positionMask + 1 == 1ull << positionBits && sharedMask + 1 == 1ull << sharedBits &&
                    trailMask + 1 == 1ull << trailBits,
                "masks", page);

        std::string key;
        std::uint64_t back = page + 512;
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint64_t packed = little(page + 24 + i * width, width);
            const std::uint64_t shared = packed >> positionBits & sharedMask;
            const std::uint64_t trail = packed >> (positionBits + sharedBits) & trailMask;
            require(shared <= key.size() && shared + trail <= keyLength_, "key lengths", page);
            // Only the bytes neither shared with the key before nor trimmed from the end are
            // stored. With a key length of 6, ROSA after ROCA shares 2, trims 2 and stores "SA".
            const std::uint64_t stored = keyLength_ - shared - trail;
            back -= stored;
            key = key.substr(0, shared) + file_.substr(back, stored);
            // The filler is added to the entry alone; key stays without it, because the next
            // entry's shared length is checked against the trimmed key.
            entries_.emplace_back(key + std::string(trail, keyLength_ == 8 ? '\0' : ' '),
                                  packed & positionMask);
        }
        // Entries, gap and keys must fill the page exactly: two entries of 4 bytes and 8 bytes of
        // keys leave 472 free, and 24 + 8 + 472 is 504, where the keys begin.
        require(page + 24 + count * width + little(page + 12, 2) == back, "free bytes", page);
    }

    const std::string& file_;
    std::set<std::uint64_t> claimed_;
    std::uint64_t keyLength_ = 0;
    std::vector<std::vector<std::uint64_t>> levels_;
    std::vector<Entry> entries_;
};

}  // namespace

TagOrders checkedIndex(const std::string& file) {
    return Checker(file).run();
}

}  // namespace xud
