#pragma once

#include <span>
#include <vector>

#include "platform/tables/staged_file.h"

namespace xud {

/// Makes the staged changes of several files one step, all or nothing:
///
///  1. the size of each file and every byte about to change go to the journal, flushed;
///  2. the changes go to the files, flushed;
///  3. the journal is voided, flushed. This is the moment at which the change has happened;
///  4. files that became shorter are cut, and the journal is removed. Neither matters if it fails.
///
/// Each of the first two writes all its files before it flushes any, so that the system can put
/// them on the disk together.
///
/// So a whole journal on the disk means that the files may hold part of a change, and putting its
/// bytes back, which needs no free space, gives the old state. A journal that is void or not whole
/// means that they hold all of it or none.
///
/// Journals of several tables may make one step together. Each then names the step and its tables,
/// and the first table leads: its journal is written last and voided alone, so that the others are
/// in force only while it is. Whoever recovers the leader's journal recovers the others first.
///
/// The caller keeps every other reader and writer of the files away meanwhile.
class Journal {
public:
    /// The files must outlive the journal, and come in the same order in every program.
    Journal(const Folder& folder, Path path, std::span<StagedFile> files);

    bool exists() const;
    /// When it throws, the files are as they were, or will be after the next `recover`.
    void commit();
    /// The same for the journals of several tables in one folder, the leader first.
    static void commitTogether(std::span<Journal* const> journals);

    /// The journals still on the disk of the other tables of a step that this one leads and that
    /// was cut off. They are to be recovered before this one.
    std::vector<Path> recoveredBefore() const;
    /// Undoes a change that was cut off, once those of `recoveredBefore` are. Anything staged is
    /// forgotten.
    void recover();
    /// Stages the undoing, so that a reader that may not write sees the old state all the same.
    void stageUndo();

private:
    void record(File& journal, std::string_view step);
    /// Writes the changes of all the journals' files, and then flushes them.
    static void applyStaged(std::span<Journal* const> journals);
    void discardStaged();

    FileSystem* system_;
    Path path_;
    std::span<StagedFile> files_;
};

}  // namespace xud
