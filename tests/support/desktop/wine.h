#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/system/process.h"
#include "tests/support/temp_folder.h"

namespace xud {

/// A Windows of our own, under Wine: a copy of the prefix that the tests have booted, named by
/// WINEPREFIX, in which the drive X: is a folder of ours, so that what lies there is at the root of
/// a drive. It speaks Spanish as a Bolivian clerk's Windows does, has one printer, whose PostScript
/// goes into the file that its prompt asks for, and may open workbooks with a program of ours. Its
/// programs show on the display of DISPLAY, and end with the object.
class Wine {
public:
    /// `workbooks` is a program of this system, which Windows then hands a workbook's path, after
    /// "--calc -n", as it does with LibreOffice.
    explicit Wine(const Folder& drive, const std::optional<Path>& workbooks = std::nullopt);
    Wine(const Wine&) = delete;
    Wine& operator=(const Wine&) = delete;
    ~Wine();

    /// The Windows program of that file, to be started in a working folder of the drive.
    Command program(const Path& file, const Folder& workingFolder) const;

    /// The path by which Windows knows a file of the drive, or one that it names.
    std::string windowsPath(const Path& file) const;
    Path hostPath(const std::string& windowsPath) const;

    /// The title of the printer's prompt for its file.
    static constexpr auto printToFile = "^Imprimir en archivo$";

private:
    Path locales() const { return prefix_.path() / "locales"; }
    /// The command, run by env with the variables of this Wine.
    std::vector<std::string> withVariables(std::vector<std::string> command) const;

    const Folder drive_;
    TempFolder prefix_;
};

}  // namespace xud
