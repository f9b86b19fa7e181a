#include "platform/tables/journal.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <chrono>
#include <cstring>
#include <optional>
#include <random>
#include <utility>

#include "platform/tables/bytes.h"
#include "platform/tables/damaged_step.h"
#include "platform/values/text.h"

namespace xud {
namespace {

// The journal is its mark, then pieces, then the checksum of the pieces. A piece is the number of
// a file (1 byte), an offset (8), a length (4) and that many bytes to put back at that offset. A
// piece of length 0 gives a size in place of an offset: the last of a file's pieces gives its old
// size. A file that gets shorter has one more first, with its new size, so that whoever finds the
// step happened can still cut it; putting back every piece in turn ends at the old size all the
// same. An earlier journal has no such piece.
//
// The first piece, of file 255, names the step: its offset is the step's number, and its bytes are
// the names of the tables, the leader first, each followed by a blank. A table that commits alone
// leads a step of its own.
//
// The mark tells what the journal is, by its last letter, so that a mark half written is the old
// one or the new. A member's journal bears `inForce` from the first, for it is in force exactly
// while its leader's is. The leader's bears `written` until every journal of the step is whole on
// the disk, and `inForce` from then until the step has happened. So behind a mark that is in force,
// a body that is not whole, or a member's journal that is missing, can only be damage.
constexpr std::string_view written = "XUDJNL2W";
constexpr std::string_view inForce = "XUDJNL2F";
constexpr std::string_view undoing = "XUDJNL2U";  ///< In force, and its step being undone.
constexpr std::string_view voided = "XUDJNL2V";
/// The journal of an earlier version, in force as soon as it is whole: a leader's was written last.
constexpr std::string_view former = "XUDJNL01";
constexpr std::string_view formerVoided = "--------";

constexpr std::size_t markLength = 8;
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

/// The step that a journal names.
struct Step {
    std::uint64_t number = 0;
    std::vector<std::string> tables;  ///< The leader first; none in a former journal of one table.

    bool names(std::string_view table) const {
        return std::ranges::find(tables, upper(table)) != tables.end();
    }
    bool isShared() const { return tables.size() > 1; }
};

/// The body of a journal that is whole.
struct Contents {
    Step step;
    std::vector<Piece> pieces;
};

std::vector<std::string> namesIn(std::string_view listed) {
    std::vector<std::string> names;
    for (std::size_t end = 0; (end = listed.find(' ')) != std::string_view::npos;) {
        names.push_back(upper(listed.substr(0, end)));
        listed.remove_prefix(end + 1);
    }
    return names;
}

std::optional<Piece> pieceAt(std::string_view body) {
    if (body.size() < pieceHeadLength) return std::nullopt;
    const std::size_t length = littleEndianAt(body, 9, 4);
    if (length > body.size() - pieceHeadLength) return std::nullopt;
    return Piece{byteAt(body, 0), littleEndianAt<std::uint64_t>(body, 1, 8),
                 body.substr(pieceHeadLength, length)};
}

/// The step named by the first piece, which may be read even where a later one is damaged.
std::optional<Step> stepOf(std::string_view body) {
    const std::optional<Piece> piece = pieceAt(body);
    if (!piece || piece->file != stepFile) return std::nullopt;
    const auto isName = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ' ';
    };
    if (!std::ranges::all_of(piece->bytes, isName)) return std::nullopt;
    return Step{piece->offset, namesIn(piece->bytes)};
}

std::optional<Contents> contentsOf(std::string_view body, std::size_t fileCount) {
    Contents contents;
    std::uint64_t checksum = 0;
    for (bool first = true; body.size() >= pieceHeadLength; first = false) {
        const std::optional<Piece> piece = pieceAt(body);
        if (!piece) return std::nullopt;
        if (first && piece->file == stepFile) {
            contents.step = {piece->offset, namesIn(piece->bytes)};
        } else if (piece->file < fileCount) {
            contents.pieces.push_back(*piece);
        } else {
            return std::nullopt;
        }
        const std::size_t length = pieceHeadLength + piece->bytes.size();
        checksum = mixed(checksum, body.substr(0, length));
        body.remove_prefix(length);
    }
    if (body != littleEndian(checksumLength, checksum)) return std::nullopt;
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

std::string_view markOf(std::string_view journal) {
    return journal.substr(0, markLength);
}

std::string_view bodyOf(std::string_view journal) {
    return journal.substr(std::min(journal.size(), markLength));
}

/// A file that a cut left before anything of it reached the disk.
bool isBlank(std::string_view journal) {
    return journal.size() < markLength ||
           std::ranges::all_of(markOf(journal), [](char byte) { return byte == 0; });
}

/// The leader's journal of a step that has not happened, or that has.
bool isVoid(std::string_view mark) {
    if (mark == written || mark == voided) return true;
    // A former journal was voided by dashes, which may have been half written.
    bool formerBlanks = mark != former && mark.size() == markLength;
    for (std::size_t i = 0; i < mark.size(); ++i) {
        formerBlanks &= mark[i] == formerVoided[i] || mark[i] == former[i];
    }
    return formerBlanks;
}

std::string tableOf(const Path& journal) {
    return upper(toText(journal.stem()));
}

Path journalNamed(const Path& near, std::string_view table) {
    return near.parent_path() / toPath(std::string(table) + ".JNL");
}

bool leads(const Step& step, const Path& path) {
    return step.isShared() && step.tables.front() == tableOf(path);
}

/// The tables of a step may hold part of it, and nothing can tell which part: every reader is kept
/// out of them until the user puts them back as the program says.
DamagedStep stepDamaged(FileSystem& system, const Path& journal, std::string_view how,
                        std::vector<std::string> tables) {
    if (tables.empty()) tables.push_back(tableOf(journal));
    const bool one = tables.size() == 1;
    return {"El archivo " + toText(journal) + " " + std::string(how) + ": los cambios de " +
                (one ? "la tabla " : "las tablas ") + listed(tables) +
                " pudieron quedar a medias, y no se sabe cómo deshacerlos. No se cambió " +
                (one ? "la tabla" : "ninguna de ellas") + ". " +
                remedyFor(Folder(journal.parent_path(), system), tables),
            journal, tables};
}

/// A mark of our journals with a version that this one does not know: that version wrote it.
bool isOfOtherVersion(std::string_view mark) {
    if (mark.size() < markLength || !mark.starts_with(written.substr(0, 6))) return false;
    const char version = mark[6];
    return std::isdigit(static_cast<unsigned char>(version)) && version != written[6] &&
           version != former[6];
}

/// Only the version that wrote it knows what it means, so its table stays as it is.
DamagedStep ofOtherVersion(const Path& journal) {
    const std::string table = tableOf(journal);
    return {"El archivo " + toText(journal) +
                " fue escrito por otra versión del sistema: actualice este programa a esa versión, "
                "que sabe leerlo, y vuelva a entrar. No se cambió la tabla " +
                table + ".",
            journal,
            {table}};
}

/// What a journal on the disk means for its table.
struct Verdict {
    /// `happened`: the step is whole in the files, which may still be longer than it left them.
    enum class Kind { none, inForce, happened, foreign } kind = Kind::none;
    std::optional<Contents> contents;
    /// The leader's journal that says only `inForce`: it is to say `undoing` before a member's
    /// undoing is on the disk, so that its own recovery does not miss that member's journal.
    std::optional<Path> leaderToMark;
};

/// A former journal means what it meant to the version that wrote it.
Verdict formerVerdict(FileSystem& system, const Path& path, std::string_view journal,
                      std::size_t fileCount) {
    Verdict verdict;
    verdict.contents = contentsOf(bodyOf(journal), fileCount);
    if (!verdict.contents) return {};
    const Step& step = verdict.contents->step;
    if (!step.tables.empty() && !step.names(tableOf(path))) {
        verdict.kind = Verdict::Kind::foreign;
        return verdict;
    }
    if (step.isShared() && !leads(step, path)) {
        const std::string leader = bytesOf(system, journalNamed(path, step.tables.front()));
        const std::optional<Contents> led =
            markOf(leader) == former ? contentsOf(bodyOf(leader), stepFile) : std::nullopt;
        if (!led || led->step.number != step.number) return {};
    }
    verdict.kind = Verdict::Kind::inForce;
    return verdict;
}

/// For a journal in force that is not whole: only a member's may be so, and only while its leader's
/// is not yet in force, or no more.
void checkTorn(FileSystem& system, const Path& path, std::string_view journal) {
    const std::optional<Step> step = stepOf(bodyOf(journal));
    if (!step || !step->names(tableOf(path)) || leads(*step, path) || !step->isShared()) {
        throw stepDamaged(system, path, "está dañado",
                          step ? step->tables : std::vector<std::string>{});
    }
    const Path leaderPath = journalNamed(path, step->tables.front());
    const std::string leader = bytesOf(system, leaderPath);
    if (isOfOtherVersion(markOf(leader))) throw ofOtherVersion(leaderPath);
    const std::optional<Step> led = stepOf(bodyOf(leader));
    if (!isVoid(markOf(leader)) || (led && led->number != step->number)) {
        throw stepDamaged(system, path, "está dañado", step->tables);
    }
}

/// A journal that is blank was left so by a cut before any journal of its step was whole, unless
/// it is a leader's and a member's journal says otherwise.
void checkBlank(FileSystem& system, const Path& path) {
    for (const Path& other : system.list(path.parent_path())) {
        if (upper(toText(other.extension())) != ".JNL" || tableOf(other) == tableOf(path)) continue;
        const std::string member = bytesOf(system, other);
        if (markOf(member) != inForce) continue;
        const std::optional<Step> step = stepOf(bodyOf(member));
        if (step && step->isShared() && step->tables.front() == tableOf(path) &&
            step->names(tableOf(other))) {
            throw stepDamaged(system, path, "está en blanco", step->tables);
        }
    }
}

/// Throws unless every journal of a step in force is whole on the disk: the leader's, and those of
/// the members that its undoing has not yet removed. `path` is one of them, and already read.
void checkStep(FileSystem& system, const Path& path, const Step& step) {
    const Path leader = journalNamed(path, step.tables.front());
    for (const std::string& table : step.tables) {
        if (table == tableOf(path)) continue;
        const Path other = journalNamed(path, table);
        const std::string journal = bytesOf(system, other);
        const bool isLeader = other == leader;
        if (journal.empty()) {
            // Only the undoing of the step removes a member's journal while the leader's is there.
            if (isLeader || markOf(bytesOf(system, leader)) != undoing) {
                throw stepDamaged(system, other, "no existe", step.tables);
            }
            continue;
        }
        const std::string_view mark = markOf(journal);
        if (isOfOtherVersion(mark)) throw ofOtherVersion(other);
        const bool fits = mark == inForce || (isLeader && mark == undoing);
        const std::optional<Contents> its =
            fits ? contentsOf(bodyOf(journal), stepFile) : std::nullopt;
        if (!its) throw stepDamaged(system, other, "está dañado", step.tables);
        if (its->step.number != step.number || its->step.tables != step.tables) {
            throw stepDamaged(system, other, "es de otro cambio", step.tables);
        }
    }
}

/// A journal voided, as a leader's is once its step has happened, may still have files to cut.
Verdict voidedVerdict(const Path& path, std::string_view journal, std::size_t fileCount) {
    std::optional<Contents> contents = contentsOf(bodyOf(journal), fileCount);
    if (!contents || !contents->step.names(tableOf(path))) return {};
    return {.kind = Verdict::Kind::happened, .contents = std::move(contents)};
}

/// None unless the journal at `path`, read as `journal`, is to be undone, or tells of a step that
/// happened. Throws where the journals of its step cannot tell whether it is to be undone.
Verdict verdictOn(FileSystem& system, const Path& path, std::string_view journal,
                  std::size_t fileCount) {
    const std::string_view mark = markOf(journal);
    if (mark == former) return formerVerdict(system, path, journal, fileCount);
    if (isBlank(journal)) {
        checkBlank(system, path);
        return {};
    }
    if (mark == voided) return voidedVerdict(path, journal, fileCount);
    if (isVoid(mark)) return {};
    if (isOfOtherVersion(mark)) throw ofOtherVersion(path);
    if (mark != inForce && mark != undoing) throw stepDamaged(system, path, "está dañado", {});

    Verdict verdict;
    verdict.contents = contentsOf(bodyOf(journal), fileCount);
    if (!verdict.contents) {
        checkTorn(system, path, journal);
        return {};
    }
    const Step& step = verdict.contents->step;
    if (!step.names(tableOf(path))) {
        verdict.kind = Verdict::Kind::foreign;
        return verdict;
    }
    verdict.kind = Verdict::Kind::inForce;
    if (!step.isShared()) return verdict;
    if (!leads(step, path)) {
        if (mark != inForce) throw stepDamaged(system, path, "está dañado", step.tables);
        const Path leaderPath = journalNamed(path, step.tables.front());
        const std::string leader = bytesOf(system, leaderPath);
        const std::optional<Step> led = stepOf(bodyOf(leader));
        if (isVoid(markOf(leader)) && led) {
            if (led->number != step.number)
                throw stepDamaged(system, path, "es de otro cambio", step.tables);
            if (markOf(leader) != voided) return {};
            verdict.kind = Verdict::Kind::happened;
            return verdict;
        }
        if (markOf(leader) == inForce) verdict.leaderToMark = leaderPath;
    }
    checkStep(system, path, step);
    return verdict;
}

/// Stages the cut of each file that a step which happened left longer than it is.
void stageCuts(const std::vector<Piece>& pieces, std::span<StagedFile> files) {
    std::vector<std::optional<std::uint64_t>> firstSizes(files.size());
    for (const Piece& piece : pieces) {
        if (!piece.bytes.empty()) continue;
        std::optional<std::uint64_t>& first = firstSizes[piece.file];
        if (!first) {
            first = piece.offset;
            continue;
        }
        // Only a file still at its old length is as the step left it.
        StagedFile& file = files[piece.file];
        if (*first < piece.offset && file.size() == piece.offset) file.resize(*first);
    }
}

/// Whether a step got through. One that fails changes nothing, or nothing that matters.
template <class Action>
bool succeeds(Action action) {
    try {
        action();
        return true;
    } catch (const Error&) {
        return false;
    }
}

void mark(FileSystem& system, const Path& path, std::string_view mark) {
    const auto file = system.open(path, OpenMode::write);
    file->write(0, mark);
    file->sync();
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

std::optional<Error> Journal::leftAlone() const {
    const std::string journal = bytesOf(*system_, path_);
    const Verdict verdict = verdictOn(*system_, path_, journal, files_.size());
    if (verdict.kind != Verdict::Kind::foreign) return std::nullopt;
    const std::vector<std::string>& tables = verdict.contents->step.tables;
    const std::string table = toText(files_.front().path());
    return Error(Error::Kind::invalid,
                 "El archivo " + toText(path_) + " no es de la tabla " + table +
                     ", sino de un cambio de " + listed(tables) +
                     ": se dejó como está, y la tabla quedó tal como estaba.");
}

/// Every file is made, and its name flushed, before the body is written.
void Journal::record(File& journal, std::string_view step, std::string_view mark) {
    std::string unwritten(mark);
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
    add(stepFile, littleEndianAt<std::uint64_t>(step, 0, 8), step.substr(8));
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (!files_[i].hasChanges()) continue;
        if (files_[i].size() < files_[i].sizeOnDisk()) add(i, files_[i].size(), {});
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
    std::string step = littleEndian(8, freshStep());
    for (const Journal* journal : journals) step += tableOf(journal->path_) + ' ';

    std::vector<std::unique_ptr<File>> opened(journals.size());
    bool marked = false;  // from then on the tables may hold part of the step
    try {
        for (std::size_t i = 0; i < journals.size(); ++i) {
            opened[i] = journals[i]->system_->open(journals[i]->path_, OpenMode::create);
            if (opened[i]->size() != 0) opened[i]->resize(0);  // one that was left alone
            for (StagedFile& file : journals[i]->files_) {
                if (file.hasChanges()) file.disk();
            }
        }
        leader.system_->syncFolder(leader.path_.parent_path());
        // The leader's first, so that a member's journal is whole only beside a whole leader's.
        leader.record(*opened.front(), step, written);
        opened.front()->sync();
        for (std::size_t i = 1; i < journals.size(); ++i) {
            journals[i]->record(*opened[i], step, inForce);
        }
        for (std::size_t i = 1; i < journals.size(); ++i) opened[i]->sync();
        marked = true;
        opened.front()->write(0, inForce);
        opened.front()->sync();
        applyStaged(journals);
        opened.front()->write(0, voided);
        opened.front()->sync();
    } catch (const Error&) {
        // The caller is about to hear of a failure, so even a change that got through is undone,
        // unless the disk refuses that too: then what the leader's journal says is what happened.
        const auto markUndoing = [&] {
            opened.front()->write(0, undoing);
            opened.front()->sync();
        };
        if (marked && !succeeds(markUndoing)) {
            const std::string journal = bytesOf(*leader.system_, leader.path_);
            if (markOf(journal) == voided) {
                opened.clear();
                finish(journals);
                return;
            }
        }
        opened.clear();
        // The leader's last, for the others are in force only as long as it is.
        ifPossible([&] {
            for (std::size_t i = journals.size(); i-- > 0;) journals[i]->recover();
        });
        for (Journal* journal : journals) journal->discardStaged();
        throw;
    }
    opened.clear();
    finish(journals);
}

void Journal::finish(std::span<Journal* const> journals) {
    bool cut = true;
    for (const Journal* journal : journals) {
        for (StagedFile& file : journal->files_) cut &= succeeds([&] { file.trim(); });
    }
    // A file that could not be cut keeps every journal, for the next reader to cut it. Else the
    // leader's goes last, once those of the others are gone from the disk.
    Journal& leader = *journals.front();
    bool othersGone = cut;
    for (std::size_t i = journals.size(); othersGone && i-- > 1;) {
        othersGone = succeeds([&] { journals[i]->system_->remove(journals[i]->path_); });
    }
    if (journals.size() > 1 && othersGone) {
        othersGone = succeeds([&] { leader.system_->syncFolder(leader.path_.parent_path()); });
    }
    if (othersGone) ifPossible([&] { leader.system_->remove(leader.path_); });
    for (Journal* journal : journals) journal->discardStaged();
}

std::vector<Path> Journal::recoveredBefore() {
    const std::string journal = bytesOf(*system_, path_);
    const Verdict verdict = verdictOn(*system_, path_, journal, files_.size());
    const std::optional<Step> step =
        verdict.contents ? verdict.contents->step : stepOf(bodyOf(journal));
    std::vector<Path> others;
    if (!step || verdict.kind == Verdict::Kind::foreign || !leads(*step, path_)) return others;
    for (std::size_t i = 1; i < step->tables.size(); ++i) {
        const Path other = journalNamed(path_, step->tables[i]);
        if (system_->kindOf(other) != EntryKind::none) others.push_back(other);
    }
    // From here on each member's journal goes once its table is undone.
    if (verdict.kind == Verdict::Kind::inForce && markOf(journal) == inForce) {
        mark(*system_, path_, undoing);
    }
    return others;
}

std::optional<Path> Journal::stageRecovery() {
    discardStaged();
    const std::string journal = bytesOf(*system_, path_);
    const Verdict verdict = verdictOn(*system_, path_, journal, files_.size());
    if (verdict.kind == Verdict::Kind::happened) stageCuts(verdict.contents->pieces, files_);
    if (verdict.kind != Verdict::Kind::inForce) return std::nullopt;
    for (const Piece& piece : verdict.contents->pieces) {
        if (piece.bytes.empty()) {
            files_[piece.file].resize(piece.offset);
        } else {
            files_[piece.file].write(piece.offset, piece.bytes);
        }
    }
    return verdict.leaderToMark;
}

void Journal::recover() {
    if (leftAlone()) return;
    if (const std::optional<Path> leader = stageRecovery()) mark(*system_, *leader, undoing);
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
