#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/install_tree.h"

// Every step here can be cut off at any point and run again.

namespace xud {

/// Those whose password no screen can set.
enum class Account { admin, operador, supervisor };

/// Gives the password of an account, in the clear. It may throw.
using PasswordSource = std::function<std::string(Account)>;

/// Makes what the tree lacks: its folders, the company register, the template's tables and the
/// supervisor's password, and clears away what a run that was cut off left half written. What is
/// there stays as it is. The passwords that are needed, and no others, are asked for once the
/// place of the tree is known to take it, and before anything is written.
void completeTree(const InstallTree& install, const PasswordSource& passwordOf);

/// Gives the supervisor a new password in place of every earlier one. The tree must exist.
void renewSupervisorPassword(const InstallTree& install, const PasswordSource& passwordOf);

/// Where the programs to install lie.
struct ProgramFiles {
    Folder payrollFolder;                   ///< holds XUD-VOQV.EXE
    Folder rootFolder;                      ///< holds those of the install root
    std::vector<std::string> rootPrograms;  ///< the launcher and, on Windows, this installer

    /// Those of a build, all in one folder: of Linux, or of Windows where it holds launcher.exe.
    static ProgramFiles builtIn(const Folder& built);
    /// Those of the Windows programs' own tree, as it is unpacked from their archive.
    static ProgramFiles unpacked(const InstallTree& tree);
};

/// Told of every file that a refresh looked at, by its path, once it is as new: whether it was
/// replaced, or was so already.
using FileTold = std::function<void(const Path& file, bool replaced)>;

/// Copies the programs of the install root into it, and the payroll program into the template and
/// every company-year folder. A program that is running goes on as it was. Throws, before it
/// writes, when one of `from` is missing.
void refreshPrograms(const InstallTree& install, const ProgramFiles& from,
                     const FileTold& told = {});

/// The update on Windows, where it is the one thing that the installer does: the programs of
/// `unpacked`, its pictures and its icon take the place of those of the tree that `install` names,
/// which must exist, and nothing else there is touched. Throws, with nothing written, when
/// `install` names no installed tree.
void updateTree(const InstallTree& install, const InstallTree& unpacked, const FileTold& told);

}  // namespace xud
