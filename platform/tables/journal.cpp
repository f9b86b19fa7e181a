#include "platform/tables/journal.h"

#include <bit>
#include <chrono>
#include <cstring>
#include <optional>
#include <random>
#include <utility>

#include "platform/tables/bytes.h"

namespace xud {
namespace {

// The journal is its magic, then pieces, then the checksum of the pieces. A piece is the number of
// a file (1 byte), an offset (8), a length (4) and that many bytes to put back at that offset. A
// piece of length 0 gives the file's old size in place of an offset.
//
// A step of several tables begins with a piece of file 255 that names it: its offset is the step's
// number, and its bytes are the names of the tables, the leader first, each followed by a blank. A
// journal without one is a step of its own table alone.
constexpr std::string_view magic = "XUDJNL01";
constexpr std::string_view voided = "--------";
constexpr std::size_t pieceHeadLength = 13;
constexpr std::size_t checksumLength = 8;
constexpr std::size_t writeLength = std::size_t{256} * 1024;
constexpr std::size_t stepFile = 255;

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

/// A journal that is whole and not void.
struct Contents {
    std::uint64_t step = 0;
    std::vector<std::string> tables;  ///< Of a step of several, the leader first.
    std::vector<Piece> pieces;
};

std::vector<std::string> namesIn(std::string_view listed) {
    std::vector<std::string> names;
    for (std::size_t end = 0; (end = listed.find(' ')) != std::string_view::npos;) {
        names.emplace_back(listed.substr(0, end));
        listed.remove_prefix(end + 1);
    }
    return names;
}

std::optional<Contents> contentsOf(std::string_view journal, std::size_t fileCount) {
    if (!journal.starts_with(magic)) return std::nullopt;
    journal.remove_prefix(magic.size());

    Contents contents;
    std::uint64_t checksum = 0;
    for (bool first = true; journal.size() >= pieceHeadLength; first = false) {
        const std::size_t length = pieceHeadLength + littleEndianAt(journal, 9, 4);
        if (length > journal.size()) return std::nullopt;
        const Piece piece{byteAt(journal, 0), littleEndianAt<std::uint64_t>(journal, 1, 8),
                          journal.substr(pieceHeadLength, length - pieceHeadLength)};
        if (first && piece.file == stepFile) {
            contents.step = piece.offset;
            contents.tables = namesIn(piece.bytes);
        } else if (piece.file < fileCount) {
            contents.pieces.push_back(piece);
        } else {
            return std::nullopt;
        }
        checksum = mixed(checksum, journal.substr(0, length));
        journal.remove_prefix(length);
    }
    if (journal != littleEndian(checksumLength, checksum)) return std::nullopt;
    return contents;
}

/// Nothing when there is no such file, even if it goes while it is being opened.
std::string bytesOf(FileSystem& system, const Path& path) {
    try {
        if (system.kindOf(path) == EntryKind::none) return {};
        const auto file = system.open(path, OpenMode::read);
        std::string bytes(file->size(), '\0');
        bytes.resize(file->read(0, bytes));
        return bytes;
    } catch (const Error& error) {
        if (error.kind() != Error::Kind::missing) throw;
        return {};
    }
}

Path journalNamed(const Path& near, std::string_view table) {
    return near.parent_path() / toPath(std::string(table) + ".JNL");
}

bool leads(const Contents& contents, const Path& path) {
    return contents.tables.size() > 1 && contents.tables.front() == toText(path.stem());
}

/// None unless the journal at `path`, read as `journal`, is in force: whole, and either of a step
/// of its own or of one whose leader's journal is whole too.
std::optional<Contents> inForce(FileSystem& system, const Path& path, std::string_view journal,
                                std::size_t fileCount) {
    std::optional<Contents> contents = contentsOf(journal, fileCount);
    if (!contents || contents->tables.empty() || leads(*contents, path)) return contents;
    const std::string leader = bytesOf(system, journalNamed(path, contents->tables.front()));
    const std::optional<Contents> led = contentsOf(leader, stepFile);
    if (!led || led->step != contents->step) return std::nullopt;
    return contents;
}

std::uint64_t freshStep() {
    std::random_device random;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return (std::uint64_t{random()} << 32 ^ random() ^ static_cast<std::uint64_t>(now)) | 1;
}

}  // namespace

Journal::Journal(const Folder& folder, Path path, std::span<StagedFile> files)
    : system_(&folder.system()), path_(std::move(path)), files_(files) {}

bool Journal::exists() const {
    return system_->kindOf(path_) != EntryKind::none;
}

/// The file is new: an earlier journal is always recovered, and so removed, before a change begins.
void Journal::record(File& journal, std::string_view step) {
    std::string unwritten(magic);
    std::uint64_t end = 0;
    const auto writeOut = [&] {
        journal.write(end, unwritten);
        end += unwritten.size();
        unwritten.clear();
    };
    std::uint64_t checksum = 0;
    const auto add = [&](std::size_t file, std::uint64_t offset, std::string_view bytes) {
        const std::size_t start = unwritten.size();
        unwritten.resize(start + pieceHeadLength);
        putLittleEndian(unwritten, start, 1, file);
        putLittleEndian(unwritten, start + 1, 8, offset);
        putLittleEndian(unwritten, start + 9, 4, bytes.size());
        unwritten += bytes;
        checksum = mixed(checksum, std::string_view(unwritten).substr(start));
        if (unwritten.size() >= writeLength) writeOut();
    };
    if (!step.empty()) add(stepFile, littleEndianAt<std::uint64_t>(step, 0, 8), step.substr(8));
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (!files_[i].hasChanges()) continue;
        files_[i].disk();  // so that the name of a new file is flushed with that of the journal
        files_[i].visitOverwritten(
            [&](std::uint64_t offset, std::string_view bytes) { add(i, offset, bytes); });
        add(i, files_[i].sizeOnDisk(), {});
    }
    unwritten += littleEndian(checksumLength, checksum);
    writeOut();
}

void Journal::commit() {
    Journal* const alone[] = {this};
    commitTogether(alone);
}

void Journal::commitTogether(std::span<Journal* const> journals) {
    Journal& leader = *journals.front();
    // The step's number, then the names that it covers.
    std::string step;
    if (journals.size() > 1) {
        step = littleEndian(8, freshStep());
        for (const Journal* journal : journals) step += toText(journal->path_.stem()) + ' ';
    }
    std::vector<std::unique_ptr<File>> written(journals.size());
    try {
        // The leader's last: until it is whole, nothing has changed.
        for (std::size_t i = journals.size(); i-- > 0;) {
            written[i] = journals[i]->system_->open(journals[i]->path_, OpenMode::create);
            journals[i]->record(*written[i], step);
        }
        for (std::size_t i = journals.size(); i-- > 0;) written[i]->sync();
        leader.system_->syncFolder(leader.path_.parent_path());
        applyStaged(journals);
        written.front()->write(0, voided);
        written.front()->sync();
    } catch (const Error&) {
        // The caller is about to hear of a failure, so even a change that got through is undone.
        ifPossible([&] {
            if (!written.front()) return;
            written.front()->write(0, magic);
            written.front()->sync();
        });
        written.clear();
        // The leader's last, for the others are in force only as long as it is.
        ifPossible([&] {
            for (std::size_t i = journals.size(); i-- > 0;) journals[i]->recover();
        });
        for (Journal* journal : journals) journal->discardStaged();
        throw;
    }
    written.clear();
    for (const Journal* journal : journals) {
        for (StagedFile& file : journal->files_) ifPossible([&] { file.trim(); });
    }
    for (std::size_t i = journals.size(); i-- > 0;) {
        ifPossible([&] { journals[i]->system_->remove(journals[i]->path_); });
    }
    for (Journal* journal : journals) journal->discardStaged();
}

std::vector<Path> Journal::recoveredBefore() const {
    const std::string journal = bytesOf(*system_, path_);
    const std::optional<Contents> contents = contentsOf(journal, files_.size());
    std::vector<Path> others;
    if (!contents || !leads(*contents, path_)) return others;
    for (std::size_t i = 1; i < contents->tables.size(); ++i) {
        const Path other = journalNamed(path_, contents->tables[i]);
        if (system_->kindOf(other) != EntryKind::none) others.push_back(other);
    }
    return others;
}

void Journal::stageUndo() {
    discardStaged();
    const std::string journal = bytesOf(*system_, path_);
    const std::optional<Contents> contents = inForce(*system_, path_, journal, files_.size());
    if (!contents) return;
    for (const Piece& piece : contents->pieces) {
        if (piece.bytes.empty()) {
            files_[piece.file].resize(piece.offset);
        } else {
            files_[piece.file].write(piece.offset, piece.bytes);
        }
    }
}

void Journal::recover() {
    stageUndo();
    Journal* const alone[] = {this};
    applyStaged(alone);
    for (StagedFile& file : files_) file.trim();
    discardStaged();
    system_->remove(path_);
    system_->syncFolder(path_.parent_path());
}

void Journal::applyStaged(std::span<Journal* const> journals) {
    for (const Journal* journal : journals) {
        for (StagedFile& file : journal->files_) file.apply();
    }
    for (const Journal* journal : journals) {
        for (StagedFile& file : journal->files_) file.flush();
    }
}

void Journal::discardStaged() {
    for (StagedFile& file : files_) file.discard();
}

}  // namespace xud
