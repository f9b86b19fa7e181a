#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/tables/staged_file.h"

namespace xud {

/// Makes the staged changes of several files one step, all or nothing:
///
///  1. the size of each file and every byte about to change go to the journal, flushed, and then
///     the journal is marked in force, flushed;
///  2. the changes go to the files, flushed;
///  3. the journal is voided, flushed. This is the moment at which the change has happened;
///  4. files that became shorter are cut, and the journal is removed. It holds their new sizes, so
///     that a cut that fails, or is cut off, is made by whoever next finds the step happened.
///
/// Step 2 writes all its files before it flushes any, so that the system can put them on the disk
/// together.
///
/// So a journal in force on the disk means that the files may hold part of a change, and putting
/// its bytes back, which needs no free space, gives the old state. A journal that is not yet in
/// force, or void, means that they hold all of it or none. One in force that is not whole can only
/// have been damaged since: nothing then tells which state the files hold, so they are left as they
/// are, and every reader hears of it.
///
/// Every journal names its step and the tables of the step, and is put back only into one of them.
/// Of several tables, the first leads: its journal is flushed first and marked last, so that the
/// others are in force only while it is, and each of theirs is then whole on the disk. Whoever
/// recovers the leader's journal recovers the others first.
///
/// The caller keeps every other reader and writer of the files away meanwhile.
class Journal {
public:
    /// The files must outlive the journal, and come in the same order in every program.
    Journal(const Folder& folder, Path path, std::span<StagedFile> files);

    bool exists() const;
    /// Why the journal on the disk is left alone, when it belongs to none of these files.
    std::optional<Error> leftAlone() const;
    /// When it throws, the files are as they were, or will be after the next `recover`. When the
    /// disk fails only once the change has happened, it returns.
    void commit();
    /// The same for the journals of several tables in one folder, the leader first.
    static void commitTogether(std::span<Journal* const> journals);

    /// The journals still on the disk of the other tables of a step that this one leads and that
    /// was cut off. They are to be recovered before this one. Throws when the journals of the step
    /// are damaged.
    std::vector<Path> recoveredBefore();
    /// Undoes a change that was cut off, once those of `recoveredBefore` are, or cuts the files of
    /// one that happened. Anything staged is forgotten. Throws when the journals of the step are
    /// damaged, and then changes no file.
    void recover();
    /// Stages what `recover` would do, so that a reader that may not write sees the same state all
    /// the same. Gives the leader's journal that is to be marked as undone before the staged bytes
    /// are written.
    std::optional<Path> stageRecovery();

private:
    void record(File& journal, std::string_view step, std::string_view mark);
    /// Cuts the files and removes the journals of a step that has happened.
    static void finish(std::span<Journal* const> journals);
    /// Writes the changes of all the journals' files, and then flushes them.
    static void applyStaged(std::span<Journal* const> journals);
    void discardStaged();

    FileSystem* system_;
    Path path_;
    std::span<StagedFile> files_;
};

}  // namespace xud
