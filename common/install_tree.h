#pragma once

#include <string>

#include "platform/system/folder.h"

namespace xud {

/// The folders of one installation:
///
///     XUD-VOQV/             the install root: the launcher, the company register, the icon
///       FILES/              the template of a company-year folder
///       bmp/  xls/
///       01-EMPRE/2018/      a company-year folder: its tables and a copy of the payroll program
class InstallTree {
public:
    static constexpr auto rootName = "XUD-VOQV";
    static constexpr auto templateName = "FILES";
    static constexpr auto payrollProgram = "XUD-VOQV.EXE";

    explicit InstallTree(Folder root) : root_(std::move(root)) {}
    static InstallTree around(const Folder& yearFolder) {
        return InstallTree(yearFolder.parent().parent());
    }

    const Folder& root() const { return root_; }
    Folder templateFolder() const { return root_.sub(templateName); }
    Folder bmp() const { return root_.sub("bmp"); }
    Folder xls() const { return root_.sub("xls"); }
    Path icon() const { return root_.pathOf("QIZVOQ.ICO"); }

    /// The paths that the register spells begin at the folder that holds the install root. A name
    /// that is not a plain folder name throws `Error`.
    Folder rootNamed(const std::string& dir1) const { return root_.parent().sub(dir1); }
    Folder yearFolder(const std::string& dir1, const std::string& sdir1,
                      const std::string& sdir2) const {
        return rootNamed(dir1).sub(sdir1).sub(sdir2);
    }

private:
    Folder root_;
};

/// The exit status with which the payroll program ends the whole run, the launcher included. After
/// any other the launcher shows its selector again.
inline constexpr int endOfWholeRun = 3;

}  // namespace xud
