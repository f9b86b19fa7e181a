#include "platform/tables/journal.h"

#include <bit>
#include <cstring>
#include <utility>

#include "platform/tables/bytes.h"

namespace xud {
namespace {

// The journal is its magic, then pieces, then the checksum of the pieces. A piece is the number of
// a file (1 byte), an offset (8), a length (4) and that many bytes to put back at that offset. A
// piece of length 0 gives the file's old size in place of an offset.
constexpr std::string_view magic = "XUDJNL01";
constexpr std::string_view voided = "--------";
constexpr std::size_t pieceHeadLength = 13;
constexpr std::size_t checksumLength = 8;
constexpr std::size_t writeLength = std::size_t{256} * 1024;

std::uint64_t mixed(std::uint64_t checksum, std::string_view piece) {
    static_assert(std::endian::native == std::endian::little);
    const auto add = [&](std::uint64_t word) {
        checksum = (checksum ^ word) * 0x9E3779B97F4A7C15;
        checksum ^= checksum >> 32;
    };
    for (; piece.size() >= 8; piece.remove_prefix(8)) {
        std::uint64_t word = 0;
        std::memcpy(&word, piece.data(), 8);
        add(word);
    }
    add(littleEndianAt<std::uint64_t>(piece, 0, piece.size()) + 1);
    return checksum;
}

struct Piece {
    std::size_t file;
    std::uint64_t offset;
    std::string_view bytes;
};

/// None unless the journal is whole and in force.
std::vector<Piece> piecesOf(std::string_view journal, std::size_t fileCount) {
    if (!journal.starts_with(magic)) return {};
    journal.remove_prefix(magic.size());

    std::vector<Piece> pieces;
    std::uint64_t checksum = 0;
    while (journal.size() >= pieceHeadLength) {
        const std::size_t length = pieceHeadLength + littleEndianAt(journal, 9, 4);
        if (length > journal.size() || byteAt(journal, 0) >= fileCount) return {};
        pieces.push_back({byteAt(journal, 0), littleEndianAt<std::uint64_t>(journal, 1, 8),
                          journal.substr(pieceHeadLength, length - pieceHeadLength)});
        checksum = mixed(checksum, journal.substr(0, length));
        journal.remove_prefix(length);
    }
    if (journal != littleEndian(checksumLength, checksum)) return {};
    return pieces;
}

}  // namespace

Journal::Journal(const Folder& folder, Path path, std::span<StagedFile> files)
    : system_(&folder.system()), path_(std::move(path)), files_(files) {}

bool Journal::exists() const {
    return system_->kindOf(path_) != EntryKind::none;
}

/// The file is new: an earlier journal is always recovered, and so removed, before a change begins.
void Journal::record(File& journal) {
    std::string unwritten(magic);
    std::uint64_t end = 0;
    const auto writeOut = [&] {
        journal.write(end, unwritten);
        end += unwritten.size();
        unwritten.clear();
    };
    std::uint64_t checksum = 0;
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (!files_[i].hasChanges()) continue;
        const auto add = [&](std::uint64_t offset, std::string_view bytes) {
            const std::size_t start = unwritten.size();
            unwritten +=
                littleEndian(1, i) + littleEndian(8, offset) + littleEndian(4, bytes.size());
            unwritten += bytes;
            checksum = mixed(checksum, std::string_view(unwritten).substr(start));
            if (unwritten.size() >= writeLength) writeOut();
        };
        files_[i].disk();  // so that the name of a new file is flushed with that of the journal
        files_[i].visitOverwritten(add);
        add(files_[i].sizeOnDisk(), {});
    }
    unwritten += littleEndian(checksumLength, checksum);
    writeOut();
    journal.sync();
    system_->syncFolder(path_.parent_path());
}

void Journal::commit() {
    std::unique_ptr<File> journal;
    try {
        journal = system_->open(path_, OpenMode::create);
        record(*journal);
        for (StagedFile& file : files_) file.apply();
        journal->write(0, voided);
        journal->sync();
    } catch (const Error&) {
        // The caller is about to hear of a failure, so even a change that got through is undone.
        ifPossible([&] {
            if (!journal) return;
            journal->write(0, magic);
            journal->sync();
        });
        journal.reset();
        ifPossible([&] { recover(); });
        discardStaged();
        throw;
    }
    journal.reset();
    for (StagedFile& file : files_) ifPossible([&] { file.trim(); });
    ifPossible([&] { system_->remove(path_); });
    discardStaged();
}

void Journal::stageUndo() {
    discardStaged();
    if (!exists()) return;
    const auto file = system_->open(path_, OpenMode::read);
    std::string journal(file->size(), '\0');
    journal.resize(file->read(0, journal));
    for (const Piece& piece : piecesOf(journal, files_.size())) {
        if (piece.bytes.empty()) {
            files_[piece.file].resize(piece.offset);
        } else {
            files_[piece.file].write(piece.offset, piece.bytes);
        }
    }
}

void Journal::recover() {
    stageUndo();
    for (StagedFile& file : files_) {
        file.apply();
        file.trim();
    }
    discardStaged();
    system_->remove(path_);
    system_->syncFolder(path_.parent_path());
}

void Journal::discardStaged() {
    for (StagedFile& file : files_) file.discard();
}

}  // namespace xud
