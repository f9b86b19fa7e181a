#pragma once

#include <functional>

#include "platform/system/folder.h"

namespace xud {

/// A folder that comes into being together with its rows of the company register:
///
///  1. it is filled under a passing name, with a mark inside;
///  2. it takes its own name;
///  3. the rows are committed;
///  4. the mark is removed.
///
/// So, wherever the program is cut off, no row lacks its folder, and a folder that lacks its rows
/// is known by the mark. The register's lock must be held throughout.
class NewFolder {
public:
    /// Clears the way of an earlier attempt. Throws when any other folder with something in it has
    /// that name.
    explicit NewFolder(Folder place);
    NewFolder(const NewFolder&) = delete;
    NewFolder& operator=(const NewFolder&) = delete;
    /// Discards the folder unless it has been established.
    ~NewFolder();

    /// The folder to fill.
    const Folder& draft() const { return draft_; }

    /// `isRegistered` is asked after a failure: the folder stays unless it surely has no rows.
    void establish(const std::function<void()>& commit, const std::function<bool()>& isRegistered);

private:
    Folder place_;
    Folder draft_;
};

/// Erases the draft and the mark that attempts which were cut off may have left in a folder that
/// the register knows.
void discardLeftoversIn(const Folder& parent);

}  // namespace xud
