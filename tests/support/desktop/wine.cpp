#include "tests/support/desktop/wine.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <unistd.h>

#include "platform/system/console.h"
#include "platform/values/text.h"
#include "tests/support/outside_reader.h"

namespace xud {
namespace {

constexpr auto locale = "es_BO.UTF-8";

/// Ghostscript's description of a PostScript printer, which Wine's own driver reads.
Path printerDescription() {
    for (const auto& version : std::filesystem::directory_iterator("/usr/share/ghostscript")) {
        Path file = version.path() / "lib" / "ghostpdf.ppd";
        if (std::filesystem::exists(file)) return file;
    }
    throw std::runtime_error("Ghostscript's ghostpdf.ppd is not installed");
}

/// The search path of the system's own programs, which a stand-in office does not hide.
std::string systemSearchPath() {
    std::string path(confstr(_CS_PATH, nullptr, 0), '\0');
    confstr(_CS_PATH, path.data(), path.size());
    path.pop_back();
    return path;
}

/// Text as a string of a registry file, between its quotes.
std::string quoted(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\\' || c == '"') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

/// The printer "PDF", and the program for workbooks where there is one.
std::string registryOf(const std::optional<std::string>& workbooks) {
    std::string registry = R"(REGEDIT4

[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Control\Print\Environments\Windows x64\Drivers\Version-3\Wine PostScript Driver]
"Configuration File"="wineps.drv"
"Data File"="ghostpdf.ppd"
"Driver"="wineps.drv"
"Version"=dword:00000003

[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Control\Print\Printers\PDF]
"Attributes"=dword:00000040
"Datatype"="RAW"
"Name"="PDF"
"Port"="FILE:"
"Print Processor"="WinPrint"
"Printer Driver"="Wine PostScript Driver"

[HKEY_CURRENT_USER\Software\Microsoft\Windows NT\CurrentVersion\Devices]
"PDF"="wineps.drv,FILE:"

[HKEY_CURRENT_USER\Software\Microsoft\Windows NT\CurrentVersion\PrinterPorts]
"PDF"="wineps.drv,FILE:,15,45"

[HKEY_CURRENT_USER\Software\Microsoft\Windows NT\CurrentVersion\Windows]
"device"="PDF,wineps.drv,FILE:"

)";
    if (workbooks) {
        const std::string open = '"' + *workbooks + R"(" --calc -n "%1")";
        registry += R"(
[HKEY_CLASSES_ROOT\.xlsx]
@="XUD-VOQV.Libro"

[HKEY_CLASSES_ROOT\XUD-VOQV.Libro\shell\open\command]
@=")" + quoted(open) +
                    "\"\n";
    }
    return registry;
}

}  // namespace

Wine::Wine(const Folder& drive, const std::optional<Path>& workbooks) : drive_(drive) {
    const std::optional<std::string> booted = environmentValue("WINEPREFIX");
    if (!booted) throw std::runtime_error("WINEPREFIX names no booted Wine to copy");
    outputOf({"cp", "-a", *booted + "/.", prefix_.toString()});
    // Wine takes its language, its regional settings and the code set of its window titles from
    // the locale of the system, which needs to have it; the definitions come compressed.
    std::filesystem::create_directory(locales());
    outputOf({"env", "PATH=" + systemSearchPath(), "localedef", "-i", "es_BO", "-f", "UTF-8",
              toText(locales() / locale)});
    std::filesystem::create_symlink(drive.path(), prefix_.path() / "dosdevices" / "x:");

    const Path drivers =
        prefix_.path() / "drive_c" / "windows" / "system32" / "spool" / "drivers" / "x64" / "3";
    std::filesystem::create_directories(drivers);
    std::filesystem::copy_file(printerDescription(), drivers / "ghostpdf.ppd");
    prefix_.write("settings.reg",
                  registryOf(workbooks ? std::optional(windowsPath(*workbooks)) : std::nullopt));
    outputOf(withVariables({"wine", "reg", "import", windowsPath(prefix_.pathOf("settings.reg"))}));
}

Wine::~Wine() {
    outcomeOf(withVariables({"wineserver", "--kill"}));
    outcomeOf(withVariables({"wineserver", "--wait"}));
}

Command Wine::program(const Path& file, const Folder& workingFolder) const {
    const std::vector<std::string> command = withVariables({"wine", toText(file)});
    return {.program = "/usr/bin/env",
            .arguments = {command.begin() + 1, command.end()},
            .workingFolder = workingFolder.path()};
}

std::string Wine::windowsPath(const Path& file) const {
    const Path relative = file.lexically_relative(drive_.path());
    const bool inDrive = !relative.empty() && *relative.begin() != "..";
    std::string path = inDrive ? "X:\\" + toText(relative) : "Z:" + toText(file);
    std::ranges::replace(path, '/', '\\');
    return path;
}

Path Wine::hostPath(const std::string& windowsPath) const {
    if (windowsPath.size() < 3 || windowsPath[1] != ':') {
        throw std::runtime_error(windowsPath + " is no path of a drive");
    }
    std::string rest = windowsPath.substr(3);
    std::ranges::replace(rest, '\\', '/');
    const std::string letter{
        static_cast<char>(std::tolower(static_cast<unsigned char>(windowsPath[0]))), ':'};
    return std::filesystem::canonical(prefix_.path() / "dosdevices" / letter) / rest;
}

std::vector<std::string> Wine::withVariables(std::vector<std::string> command) const {
    // Wine downloads nothing and leaves no desktop entries; its messages would only hide ours.
    command.insert(command.begin(),
                   {"env", "PATH=" + systemSearchPath(), "WINEPREFIX=" + toText(prefix_.path()),
                    "WINEDEBUG=-all", "WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=",
                    "LOCPATH=" + toText(locales()), std::string("LC_ALL=") + locale});
    return command;
}

}  // namespace xud
