#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/tables/journal.h"

namespace xud {

enum class Access {
    shared,
    exclusive,          ///< No other opening may exist, here or in another program.
    readOnly,           ///< Shared, and nothing is ever written in the table's folder.
    exclusiveReadOnly,  ///< Likewise, but exclusive.
    /// Exclusive, to replace every row: a journal that cannot be read is no hindrance, for the
    /// commit puts its own in its place.
    replacing,
};

/// A lock of the operating system, released when the object goes. A default one holds nothing.
class RangeLock {
public:
    RangeLock() = default;
    /// Holds nothing when someone else has the range.
    RangeLock(File& file, ByteRange range, LockMode mode)
        : file_(file.tryLock(range, mode) ? &file : nullptr, Release{range}) {}

    explicit operator bool() const { return file_ != nullptr; }

private:
    struct Release {
        ByteRange range;
        void operator()(File* file) const { file->unlock(range); }
    };
    std::unique_ptr<File, Release> file_{nullptr, Release{}};
};

/// What this thread does while another program's commit keeps it waiting, once the wait has lasted
/// longer than a commit takes: each call lets a moment pass. The thread of the screens shows why it
/// waits, and stays painted. Without it, the thread sleeps.
void setCommitWaiting(std::function<void()> waiting);

/// The one wait of a step at the gates of its tables, however many it passes and however often it
/// starts again. Once it has lasted longer than a commit takes, each pause is the thread's commit
/// waiting; once it has lasted longer than its patience, it gives up. A wait made while another
/// lives on the same thread is part of that one, under its patience.
class GateWait {
public:
    /// A read or a commit that keeps others out for longer belongs to a program that has hung.
    static constexpr std::chrono::milliseconds usualPatience = std::chrono::seconds(60);

    explicit GateWait(std::chrono::milliseconds patience = usualPatience);
    GateWait(const GateWait&) = delete;
    GateWait& operator=(const GateWait&) = delete;
    ~GateWait();

    /// Lets a moment pass, and is false once the patience is spent. `quietly`, for whoever holds
    /// other gates meanwhile, tells nothing and stays short, since their readers wait on it.
    bool pause(bool quietly = false);

private:
    using Clock = std::chrono::steady_clock;

    GateWait* step_;  ///< the outermost wait of the thread, perhaps this one
    std::chrono::milliseconds patience_;
    std::optional<Clock::time_point> firstPause_;
};

/// The three files of a table, whatever they hold, and how they are shared. Three kinds of lock lie
/// far beyond the end of the data file:
///
///  - use, held as long as the table is open: shared, or exclusive;
///  - rows, held by a writer: all of them, or one;
///  - the gate, held for an instant: shared during a read and exclusive during a commit, so that
///    nobody ever sees half of one.
class TableFiles {
public:
    /// Throws when the table is missing (unless `creating`) or in use.
    TableFiles(const Folder& folder, const std::string& name, Access access, bool creating = false);
    TableFiles(const TableFiles&) = delete;
    TableFiles& operator=(const TableFiles&) = delete;

    /// A data file of no bytes, which a creation that was cut off leaves, is no table.
    static bool exist(const Folder& folder, const std::string& name);

    StagedFile& data() { return files_[0]; }
    StagedFile& index() { return files_[1]; }
    StagedFile& memo() { return files_[2]; }

    bool isExclusive() const;
    bool isReadOnly() const;

    RangeLock tryLockAllRows();
    RangeLock tryLockRow(std::uint32_t position);

    /// Each forgets what was staged and undoes a write that was cut off. The files then stay as
    /// they are for as long as the result is held.
    [[nodiscard]] RangeLock beginReading();
    [[nodiscard]] RangeLock beginWriting();
    /// For the holder of all rows, who has staged changes outside the gate.
    [[nodiscard]] RangeLock closeGate() { return passGate(LockMode::exclusive); }

    /// Why the journal beside the table is left alone, when it belongs to another.
    std::optional<Error> strayJournal() {
        return journal_.exists() ? journal_.leftAlone() : std::nullopt;
    }

    /// With the gate closed, writes what is staged, all or nothing.
    void commit();
    void discard();

    /// Writes what is staged in several tables of one folder as one step, all or nothing, with
    /// their gates closed together. They come in the order of their names, the first leading.
    static void commitTogether(std::span<TableFiles* const> tables);

    /// Both remove the files, and need exclusive use.
    void erase();
    void eraseIfEmpty();

private:
    RangeLock passGate(LockMode mode);
    /// Nothing when `wait` runs out of patience, and `amongOthers`, with other gates of the step
    /// held meanwhile, also when this one stays taken for more than a moment.
    std::optional<RangeLock> tryPassGate(LockMode mode, GateWait& wait, bool amongOthers);

    Folder folder_;
    Access access_;
    std::array<StagedFile, 3> files_;
    Journal journal_;
    File* lockFile_ = nullptr;
    RangeLock use_;
};

}  // namespace xud
