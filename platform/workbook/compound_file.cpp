#include "platform/workbook/compound_file.h"

#include <algorithm>
#include <vector>

#include "platform/tables/bytes.h"

// After the header come the sectors of the stream, one of the directory, those of the allocation
// table, and those that list the allocation table's sectors where the header has no room for them.

namespace xud {
namespace {

using Links = std::vector<std::size_t>;

constexpr std::size_t sectorSize = 512;
constexpr std::size_t linksPerSector = sectorSize / 4;
constexpr std::size_t linksInHeader = 109;
constexpr std::size_t entrySize = 128;
/// A shorter stream would have to lie in a second, finer allocation scheme.
constexpr std::size_t shortestStream = 4096;

constexpr std::size_t none = 0xFFFFFFFF;
constexpr std::size_t endOfChain = 0xFFFFFFFE;
constexpr std::size_t tableSector = 0xFFFFFFFD;
constexpr std::size_t listSector = 0xFFFFFFFC;

enum class EntryType : std::uint8_t { unused = 0, stream = 2, root = 5 };

std::size_t roundedUp(std::size_t count, std::size_t perUnit) {
    return (count + perUnit - 1) / perUnit;
}

/// `count` links from `first` on, with `none` for those that there are not.
std::string bytesOf(const Links& links, std::size_t first, std::size_t count) {
    std::string bytes;
    for (std::size_t i = first; i < first + count; ++i) {
        bytes += littleEndian(4, i < links.size() ? links[i] : none);
    }
    return bytes;
}

std::string entryOf(EntryType type, std::string_view name = {}, std::size_t child = none,
                    std::size_t firstSector = 0, std::size_t size = 0) {
    std::string entry(entrySize, '\0');
    for (std::size_t i = 0; i < name.size(); ++i) entry[2 * i] = name[i];
    putLittleEndian(entry, 64, 2, name.empty() ? 0 : 2 * name.size() + 2);
    putLittleEndian(entry, 66, 1, static_cast<std::uint8_t>(type));
    putLittleEndian(entry, 67, 1, type == EntryType::unused ? 0 : 1);  // black, in a red-black tree
    entry.replace(68, 12, bytesOf({none, none, child}, 0, 3));
    putLittleEndian(entry, 116, 4, firstSector);
    putLittleEndian(entry, 120, 4, size);
    return entry;
}

}  // namespace

std::string compoundFileOf(std::string_view streamName, std::string stream) {
    stream.resize(roundedUp(std::max(stream.size(), shortestStream), sectorSize) * sectorSize);
    const std::size_t directory = stream.size() / sectorSize;

    // The allocation table has to cover its own sectors too.
    Links tableSectors;
    std::size_t listSectors = 0;
    while (tableSectors.size() * linksPerSector <
           directory + 1 + tableSectors.size() + listSectors) {
        tableSectors.push_back(directory + 1 + tableSectors.size());
        const std::size_t unlisted = std::max(tableSectors.size(), linksInHeader) - linksInHeader;
        listSectors = roundedUp(unlisted, linksPerSector - 1);
    }
    const std::size_t firstList = tableSectors.back() + 1;

    Links table;
    for (std::size_t next = 1; next < directory; ++next) table.push_back(next);
    table.insert(table.end(), {endOfChain, endOfChain});
    table.insert(table.end(), tableSectors.size(), tableSector);
    table.insert(table.end(), listSectors, listSector);

    std::string file = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    file.resize(76);
    putLittleEndian(file, 24, 2, 0x3E);    // minor version
    putLittleEndian(file, 26, 2, 3);       // major version
    putLittleEndian(file, 28, 2, 0xFFFE);  // byte order
    putLittleEndian(file, 30, 2, 9);       // the sector size, as a power of two
    putLittleEndian(file, 32, 2, 6);       // that of the finer scheme
    putLittleEndian(file, 44, 4, tableSectors.size());
    putLittleEndian(file, 48, 4, directory);
    putLittleEndian(file, 56, 4, shortestStream);
    putLittleEndian(file, 60, 4, endOfChain);
    putLittleEndian(file, 68, 4, listSectors == 0 ? endOfChain : firstList);
    putLittleEndian(file, 72, 4, listSectors);
    file += bytesOf(tableSectors, 0, linksInHeader);

    file += stream;
    file += entryOf(EntryType::root, "Root Entry", 1, endOfChain);
    file += entryOf(EntryType::stream, streamName, none, 0, stream.size());
    file += entryOf(EntryType::unused) + entryOf(EntryType::unused);
    file += bytesOf(table, 0, tableSectors.size() * linksPerSector);
    for (std::size_t i = 0; i < listSectors; ++i) {
        file += bytesOf(tableSectors, linksInHeader + i * (linksPerSector - 1), linksPerSector - 1);
        file += littleEndian(4, i + 1 < listSectors ? firstList + i + 1 : endOfChain);
    }
    return file;
}

}  // namespace xud
