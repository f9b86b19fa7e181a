/*
 * Packs sorted index entries into pages of 512 bytes and reads them back. A leaf fills from both
 * ends: packed integers run forward from its header and key bytes run backward from the end of the
 * page, with the free space between them. The leaf branch of `fitting` and `encodeLeaf` shorten
 * keys and choose widths with the same code, so what one counts is what the other writes. Callers
 * ask `fitting` first, because `encode` does not check that the entries fit.
 */
#include "platform/tables/index_node.h"

#include <algorithm>
#include <bit>

#include "platform/tables/bytes.h"

namespace xud {
namespace {

constexpr std::size_t interiorStart = 12;
constexpr std::size_t leafStart = 24;
constexpr std::uint32_t rootBit = 0x01;
constexpr std::uint32_t leafBit = 0x02;

// `bits` must be below 64, since a shift by the full width is undefined; `decodeLeaf` refuses wide
// fields before it calls this. Four bits give 15.
std::uint64_t maskOf(std::size_t bits) {
    return (std::uint64_t{1} << bits) - 1;
}

/// A leaf entry is one integer of `bytes` bytes: the row's position, the number of bytes shared
/// with the key before, and the number of trail bytes.
struct Packing {
    std::size_t positionBits;
    std::size_t sharedBits;
    std::size_t trailBits;
    std::size_t bytes;
};

// Bits left over from rounding up to whole bytes go to the position, up to the 32 it can use. With
// keys of 10 bytes and a highest position of 70000, the counts take 4 bits each and the position
// 17, so 25 bits become 4 bytes and the position gets 24.
Packing packingFor(std::size_t keyLength, std::uint32_t highestPosition) {
    const std::size_t countBits = std::bit_width(keyLength);
    const std::size_t bytes =
        std::max<std::size_t>(3, (std::bit_width(highestPosition) + 2 * countBits + 7) / 8);
    return {std::min<std::size_t>(32, 8 * bytes - 2 * countBits), countBits, countBits, bytes};
}

/// The keys of a leaf, each without its trail and without the start that it shares with the last.
class KeyShortener {
public:
    struct Short {
        std::size_t shared;
        std::string_view stored;
        std::size_t trail;
    };

    explicit KeyShortener(char trail) : trail_(trail) {}

    // Keys must come in page order, from the first. With a blank as trail, "CASA  " gives 0,
    // "CASA", 2, and "CASTRO" after it gives 3, "TRO", 0.
    Short next(std::string_view key) {
        // A key made only of trail bytes finds nothing, and npos + 1 wraps to 0, which leaves an
        // empty body.
        const std::string_view body = key.substr(0, key.find_last_not_of(trail_) + 1);
        const auto shared =
            static_cast<std::size_t>(std::ranges::mismatch(body, last_).in1 - body.begin());
        last_ = body;
        return {shared, body.substr(shared), key.size() - body.size()};
    }

private:
    char trail_;
    // A view into the caller's key, not a copy, so that key must stay in place until the next
    // call.
    std::string_view last_;
};

void encodeLeaf(const NodeFormat& format, std::span<const IndexEntry> entries, std::string& page) {
    // One width serves the whole leaf, so the highest position must be known before the first
    // entry is packed.
    std::uint32_t highest = 0;
    for (const IndexEntry& entry : entries) highest = std::max(highest, entry.position);
    const Packing packing = packingFor(format.keyLength, highest);

    KeyShortener shortener(format.trail);
    std::size_t front = leafStart;
    std::size_t back = indexPageSize;
    for (const IndexEntry& entry : entries) {
        const auto [shared, stored, trail] = shortener.next(entry.key);
        const std::uint64_t counts = trail << packing.sharedBits | shared;
        putLittleEndian(page, front, packing.bytes,
                        counts << packing.positionBits | entry.position);
        front += packing.bytes;
        back -= stored.size();
        stored.copy(page.data() + back, stored.size());
    }
    // The bytes still free between the integers and the keys.
    putLittleEndian(page, 12, 2, back - front);
    putLittleEndian(page, 14, 4, maskOf(packing.positionBits));
    putLittleEndian(page, 18, 1, maskOf(packing.sharedBits));
    putLittleEndian(page, 19, 1, maskOf(packing.trailBits));
    putLittleEndian(page, 20, 1, packing.positionBits);
    putLittleEndian(page, 21, 1, packing.sharedBits);
    putLittleEndian(page, 22, 1, packing.trailBits);
    putLittleEndian(page, 23, 1, packing.bytes);
}

bool decodeLeaf(const NodeFormat& format, std::string_view page, std::size_t count,
                std::vector<IndexEntry>& entries) {
    // The widths are taken from the page and not worked out again, so a leaf packed with other
    // widths can be read too.
    const Packing packing{byteAt(page, 20), byteAt(page, 21), byteAt(page, 22), byteAt(page, 23)};
    const std::size_t front = leafStart + count * packing.bytes;
    if (packing.bytes == 0 || packing.bytes > 8 || packing.positionBits > 32 ||
        packing.sharedBits > 8 || packing.trailBits > 8 || front > indexPageSize) {
        return false;
    }
    entries.reserve(count);
    std::string key;
    std::size_t back = indexPageSize;
    for (std::size_t at = leafStart; at < front; at += packing.bytes) {
        const auto packed = littleEndianAt<std::uint64_t>(page, at, packing.bytes);
        const std::uint64_t counts = packed >> packing.positionBits;
        const std::size_t shared = counts & maskOf(packing.sharedBits);
        const std::size_t trail = counts >> packing.sharedBits & maskOf(packing.trailBits);
        // `key` still holds the whole entry before this one, and no more than that can be shared.
        // The second test keeps the subtraction below from wrapping.
        if (shared > key.size() || shared + trail > format.keyLength) return false;
        const std::size_t stored = format.keyLength - shared - trail;
        // Keeps `back` from passing `front`, so key bytes are never taken from among the integers.
        if (stored > back - front) return false;
        back -= stored;
        key.resize(shared);
        key.append(page.substr(back, stored)).append(trail, format.trail);
        entries.push_back({key, static_cast<std::uint32_t>(packed & maskOf(packing.positionBits))});
    }
    return true;
}

}  // namespace

std::size_t NodeFormat::fitting(std::span<const IndexEntry> entries, bool inLeaf) const {
    // Interior entries have a fixed size: with keys of 10 bytes, 500 / 18 gives 27.
    if (!inLeaf) return std::min(entries.size(), (indexPageSize - interiorStart) / (keyLength + 8));

    KeyShortener shortener(trail);
    std::size_t keyBytes = 0;
    std::uint32_t highest = 0;
    std::size_t count = 0;
    for (const IndexEntry& entry : entries) {
        keyBytes += shortener.next(entry.key).stored.size();
        highest = std::max(highest, entry.position);
        // A higher position can widen the integers of the entries already counted, so the total is
        // worked out anew each time.
        const std::size_t entryBytes = (count + 1) * packingFor(keyLength, highest).bytes;
        if (leafStart + entryBytes + keyBytes > indexPageSize) break;
        ++count;
    }
    return count;
}

std::string NodeFormat::encode(const IndexNode& node) const {
    std::string page(indexPageSize, '\0');
    const bool isRoot = node.left == noPage && node.right == noPage;
    putLittleEndian(page, 0, 2, (isRoot ? rootBit : 0) | (node.isLeaf ? leafBit : 0));
    putLittleEndian(page, 2, 2, node.entries.size());
    putLittleEndian(page, 4, 4, node.left);
    putLittleEndian(page, 8, 4, node.right);
    if (node.isLeaf) {
        encodeLeaf(*this, node.entries, page);
        return page;
    }
    std::size_t at = interiorStart;
    for (const IndexEntry& entry : node.entries) {
        entry.key.copy(page.data() + at, keyLength);
        // Position and child are big-endian here, unlike the header and the leaves.
        putBigEndian(page, at + keyLength, 4, entry.position);
        putBigEndian(page, at + keyLength + 4, 4, entry.child);
        at += keyLength + 8;
    }
    return page;
}

std::optional<IndexNode> NodeFormat::decode(std::string_view page) const {
    IndexNode node{(littleEndianAt(page, 0, 2) & leafBit) != 0, littleEndianAt(page, 4, 4),
                   littleEndianAt(page, 8, 4)};
    const std::size_t count = littleEndianAt(page, 2, 2);
    if (node.isLeaf) {
        if (!decodeLeaf(*this, page, count, node.entries)) return std::nullopt;
    } else {
        const std::size_t end = interiorStart + count * (keyLength + 8);
        // An interior node without entries is refused because a descent needs at least one child
        // to choose.
        if (count == 0 || end > indexPageSize) return std::nullopt;
        for (std::size_t at = interiorStart; at < end; at += keyLength + 8) {
            node.entries.push_back({std::string(page.substr(at, keyLength)),
                                    bigEndianAt(page, at + keyLength, 4),
                                    bigEndianAt(page, at + keyLength + 4, 4)});
        }
    }
    // Searches and merges rely on this order. Equal neighbours pass.
    if (!std::is_sorted(node.entries.begin(), node.entries.end())) return std::nullopt;
    return node;
}

}  // namespace xud
