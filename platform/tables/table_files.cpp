#include "platform/tables/table_files.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/values/text.h"

namespace xud {
namespace {

using namespace std::chrono_literals;

constexpr std::uint64_t firstLockByte = std::uint64_t{1} << 40;
constexpr ByteRange useRange{firstLockByte, 1};
constexpr ByteRange turnstileRange{firstLockByte + 2, 1};
constexpr ByteRange gateRange{firstLockByte + 4, 1};
constexpr ByteRange rowsRange{firstLockByte + 8, std::uint64_t{1} << 32};

/// How long a commit of several tables waits at one gate while it holds the others.
constexpr auto gatePatienceAmongOthers = 100ms;
/// More than a commit takes: beyond it the user is told why the program waits.
constexpr auto commitTime = 100ms;

/// One for each thread, since only that of the screens may show anything.
std::function<void()>& commitWaiting() {
    thread_local std::function<void()> waiting;
    return waiting;
}

/// The wait of the step under way on this thread, if any.
struct CurrentStep {
    GateWait* wait = nullptr;
};

CurrentStep& currentStep() {
    thread_local CurrentStep step;
    return step;
}

bool isReadOnly(Access access) {
    return access == Access::readOnly || access == Access::exclusiveReadOnly;
}

Path journalOf(const Folder& folder, const std::string& name) {
    return folder.path() / toPath(upper(name) + ".JNL");
}

void recoverTable(const Folder& folder, const std::string& name) {
    TableFiles files(folder, name, Access::shared);
    const RangeLock gate = files.beginWriting();
}

std::array<StagedFile, 3> filesOf(const Folder& folder, const std::string& name, Access access) {
    const OpenMode mode = isReadOnly(access) ? OpenMode::read : OpenMode::write;
    // An exclusive lock needs the file open for writing, even if nothing is written.
    const OpenMode dataMode = access == Access::readOnly ? OpenMode::read : OpenMode::write;
    return {StagedFile(folder, name + ".DBF", dataMode), StagedFile(folder, name + ".CDX", mode),
            StagedFile(folder, name + ".FPT", mode)};
}

}  // namespace

TableFiles::TableFiles(const Folder& folder, const std::string& name, Access access, bool creating)
    : folder_(folder),
      access_(access),
      files_(filesOf(folder, name, access)),
      journal_(folder, journalOf(folder, name), files_) {
    if (!creating && folder.system().kindOf(data().path()) == EntryKind::none) {
        throw fileMissing(data().path());
    }
    lockFile_ = &data().disk();
    use_ = RangeLock(*lockFile_, useRange, isExclusive() ? LockMode::exclusive : LockMode::shared);
    // The second test is for a table that was erased between the opening and the lock.
    if (!use_ || folder.system().kindOf(data().path()) == EntryKind::none) {
        throw fileInUse(data().path());
    }
}

bool TableFiles::exist(const Folder& folder, const std::string& name) {
    if (!folder.hasFile(name + ".DBF")) return false;
    if (folder.system().kindOf(journalOf(folder, name)) == EntryKind::none) {
        return StagedFile(folder, name + ".DBF", OpenMode::read).size() != 0;
    }
    try {
        TableFiles files(folder, name, Access::readOnly);
        const RangeLock gate = files.beginReading();
        return files.data().size() != 0;
    } catch (const Error& error) {
        if (error.kind() != Error::Kind::inUse) throw;
        return true;
    }
}

bool TableFiles::isExclusive() const {
    return access_ == Access::exclusive || access_ == Access::exclusiveReadOnly ||
           access_ == Access::replacing;
}

bool TableFiles::isReadOnly() const {
    return xud::isReadOnly(access_);
}

RangeLock TableFiles::tryLockAllRows() {
    return {*lockFile_, rowsRange, LockMode::exclusive};
}

RangeLock TableFiles::tryLockRow(std::uint32_t position) {
    return {*lockFile_, {rowsRange.offset + position, 1}, LockMode::exclusive};
}

void setCommitWaiting(std::function<void()> waiting) {
    commitWaiting() = std::move(waiting);
}

GateWait::GateWait(std::chrono::milliseconds patience)
    : step_(currentStep().wait != nullptr ? currentStep().wait : this), patience_(patience) {
    currentStep().wait = step_;
}

GateWait::~GateWait() {
    if (step_ == this) currentStep().wait = nullptr;
}

bool GateWait::pause(bool quietly) {
    if (step_ != this) return step_->pause(quietly);
    const Clock::time_point now = Clock::now();
    if (!firstPause_) firstPause_ = now;
    const Clock::duration waited = now - *firstPause_;
    if (waited > patience_) return false;
    if (!quietly && waited > commitTime && commitWaiting()) {
        commitWaiting()();
    } else {
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

RangeLock TableFiles::passGate(LockMode mode) {
    GateWait wait;
    std::optional<RangeLock> gate = tryPassGate(mode, wait, false);
    if (!gate) throw fileInUse(data().path());
    return std::move(*gate);
}

std::optional<RangeLock> TableFiles::tryPassGate(LockMode mode, GateWait& wait, bool amongOthers) {
    if (isExclusive()) return RangeLock{};
    const auto start = std::chrono::steady_clock::now();
    // One gate of a step whose others are held meanwhile is soon given up, since their readers
    // wait too, and tells nothing.
    const auto mayWait = [&] {
        if (!amongOthers) return wait.pause();
        return std::chrono::steady_clock::now() - start <= gatePatienceAmongOthers &&
               wait.pause(true);
    };
    const auto await = [&](ByteRange range) {
        for (;;) {
            if (RangeLock lock{*lockFile_, range, mode}) return lock;
            if (!mayWait()) return RangeLock{};
        }
    };
    // A writer waits inside the turnstile, so that a stream of new readers cannot starve it.
    const RangeLock turnstile = await(turnstileRange);
    RangeLock gate = turnstile ? await(gateRange) : RangeLock{};
    if (!gate) return std::nullopt;
    return gate;
}

RangeLock TableFiles::beginReading() {
    RangeLock gate = passGate(LockMode::shared);
    discard();
    // Nobody commits while the gate is held, so a journal found now is that of a dead writer.
    if (!journal_.exists()) return gate;
    if (isReadOnly()) {
        journal_.stageRecovery();
        return gate;
    }
    gate = {};
    return beginWriting();
}

RangeLock TableFiles::beginWriting() {
    for (;;) {
        RangeLock gate = closeGate();
        discard();
        if (!journal_.exists()) return gate;
        std::vector<Path> others;
        try {
            others = journal_.recoveredBefore();
            if (others.empty()) {
                journal_.recover();
                return gate;
            }
        } catch (const Error& error) {
            if (access_ != Access::replacing || error.kind() != Error::Kind::damaged) throw;
            return gate;
        }
        // Their gates are taken one at a time, and none while this one is held.
        gate = {};
        for (const Path& other : others) recoverTable(folder_, toText(other.stem()));
    }
}

void TableFiles::commit() {
    if (std::ranges::any_of(files_, &StagedFile::hasChanges)) journal_.commit();
}

void TableFiles::discard() {
    data().discard();
    index().close();
    memo().close();
}

void TableFiles::eraseIfEmpty() {
    const RangeLock gate = beginWriting();
    if (data().size() == 0) erase();
}

void TableFiles::erase() {
    const RangeLock gate = beginWriting();
    // From here on there is no table, whichever of its files are left.
    data().resize(0);
    data().trim();
    for (StagedFile* file : {&index(), &memo(), &data()}) folder_.system().remove(file->path());
}

// Commits of several tables.

void TableFiles::commitTogether(std::span<TableFiles* const> tables) {
    std::vector<TableFiles*> changed;
    for (TableFiles* table : tables) {
        if (std::ranges::any_of(table->files_, &StagedFile::hasChanges)) changed.push_back(table);
    }
    if (changed.size() <= 1) {
        for (TableFiles* table : changed) {
            const RangeLock gate = table->closeGate();
            table->commit();
        }
        return;
    }
    // Whoever waits too long at one gate lets go of the others and tries again, so that a reader
    // who is inside one of the tables and wants another never waits on this in a circle. The
    // user is told why in between, with no gate held.
    std::vector<RangeLock> gates;
    GateWait wait;
    while (gates.size() < changed.size()) {
        TableFiles& next = *changed[gates.size()];
        std::optional<RangeLock> gate = next.tryPassGate(LockMode::exclusive, wait, !gates.empty());
        if (gate) {
            gates.push_back(std::move(*gate));
            continue;
        }
        gates.clear();
        if (!wait.pause()) throw fileInUse(next.data().path());
    }
    std::vector<Journal*> journals;
    for (TableFiles* table : changed) journals.push_back(&table->journal_);
    Journal::commitTogether(journals);
}

}  // namespace xud
