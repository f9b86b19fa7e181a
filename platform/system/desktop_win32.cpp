#include <shlobj.h>
#include <shlwapi.h>

#include <array>

#include "platform/system/desktop.h"
#include "platform/values/text.h"

namespace xud {
namespace {

using PathBuffer = std::array<wchar_t, MAX_PATH>;

std::optional<Path> programForWorkbooks() {
    PathBuffer program{};
    DWORD length = program.size();
    if (AssocQueryStringW(ASSOCF_INIT_IGNOREUNKNOWN, ASSOCSTR_EXECUTABLE, L".xlsx", nullptr,
                          program.data(), &length) != S_OK) {
        return std::nullopt;
    }
    return Path(program.data());
}

/// A program whose switches we do not know opens the file itself.
std::vector<std::string> switchesForNewWorkbook(const Path& program) {
    const std::string name = upper(toText(program.stem()));
    if (name == "EXCEL") return {"/x", "/t"};  // a new instance; the file as a template
    if (name == "SOFFICE" || name == "SCALC") return {"--calc", "-n"};
    return {};
}

}  // namespace

std::optional<Command> findSpreadsheetApplication() {
    std::optional<Path> program = programForWorkbooks();
    if (!program) program = findProgram("soffice");
    if (!program) return std::nullopt;
    return Command{*program, switchesForNewWorkbook(*program)};
}

Folder privateFolder(const std::string& name) {
    // Whatever is made in the user's profile inherits rights that shut the other users out.
    PathBuffer profile{};
    if (SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr,
                         SHGFP_TYPE_CURRENT, profile.data()) != S_OK) {
        throw Error(Error::Kind::missing, "No existe la carpeta de datos del usuario.");
    }
    return Folder(profile.data()).sub(name).make();
}

}  // namespace xud
