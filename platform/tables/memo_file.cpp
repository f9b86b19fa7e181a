#include "platform/tables/memo_file.h"

#include "platform/tables/bytes.h"

namespace xud::memo_file {
namespace {

constexpr std::size_t headerLength = 512;
constexpr std::size_t memoHeadLength = 8;
constexpr std::size_t ourBlockSize = 33;

std::uint64_t blocksFor(std::uint64_t length, std::uint64_t blockSize) {
    return (length + blockSize - 1) / blockSize;
}

struct Header {
    std::uint64_t nextFree;
    std::uint64_t blockSize;
};

Header headerOf(StagedFile& file) {
    const std::string bytes = file.read(0, 8);
    const Header header{bigEndianAt(bytes, 0, 4), bigEndianAt(bytes, 6, 2)};
    if (header.nextFree * header.blockSize < headerLength) {
        throw fileDamaged(file.path(), "su cabecera no es válida");
    }
    return header;
}

}  // namespace

void reset(StagedFile& file) {
    const std::uint64_t firstBlock = blocksFor(headerLength, ourBlockSize);
    std::string header(firstBlock * ourBlockSize, '\0');
    putBigEndian(header, 0, 4, firstBlock);
    putBigEndian(header, 6, 2, ourBlockSize);
    file.resize(0);
    file.write(0, header);
}

std::string read(StagedFile& file, std::uint32_t block) {
    const std::uint64_t offset = block * headerOf(file).blockSize;
    if (offset < headerLength) throw fileDamaged(file.path(), "falta uno de sus textos");
    const std::uint32_t length = bigEndianAt(file.read(offset, memoHeadLength), 4, 4);
    return file.read(offset + memoHeadLength, length);
}

std::uint32_t append(StagedFile& file, Kind kind, std::string_view content) {
    const auto [nextFree, blockSize] = headerOf(file);
    // After all that is there, lest a header that counts too few blocks should cost a memo.
    const std::uint64_t block = blocksFor(file.size(), blockSize);
    if (nextFree > block) throw fileDamaged(file.path(), "está incompleto");

    std::string memo = bigEndian(4, static_cast<std::uint8_t>(kind)) + bigEndian(4, content.size());
    memo += content;
    const std::uint64_t blocks = blocksFor(memo.size(), blockSize);
    memo.resize(blocks * blockSize);
    file.write(block * blockSize, memo);
    file.write(0, bigEndian(4, block + blocks));
    return static_cast<std::uint32_t>(block);
}

}  // namespace xud::memo_file
