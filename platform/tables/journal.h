#pragma once

#include <span>

#include "platform/tables/staged_file.h"

namespace xud {

/// Makes the staged changes of several files one step, all or nothing:
///
///  1. the size of each file and every byte about to change go to the journal, flushed;
///  2. the changes go to the files, flushed;
///  3. the journal is voided, flushed. This is the moment at which the change has happened;
///  4. files that became shorter are cut, and the journal is removed. Neither matters if it fails.
///
/// So a whole journal on the disk means that the files may hold part of a change, and putting its
/// bytes back, which needs no free space, gives the old state. A journal that is void or not whole
/// means that they hold all of it or none.
///
/// The caller keeps every other reader and writer of the files away meanwhile.
class Journal {
public:
    /// The files must outlive the journal, and come in the same order in every program.
    Journal(const Folder& folder, Path path, std::span<StagedFile> files);

    bool exists() const;
    /// When it throws, the files are as they were, or will be after the next `recover`.
    void commit();
    /// Undoes a change that was cut off. Anything staged is forgotten.
    void recover();
    /// Stages the undoing, so that a reader that may not write sees the old state all the same.
    void stageUndo();

private:
    void record(File& journal);
    void discardStaged();

    FileSystem* system_;
    Path path_;
    std::span<StagedFile> files_;
};

}  // namespace xud
