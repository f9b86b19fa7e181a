#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system/desktop.h"

namespace xud {

std::optional<Command> findSpreadsheetApplication() {
    const std::optional<Path> office = findProgram("soffice");
    if (!office) return std::nullopt;
    return Command{*office, {"--calc", "-n"}};
}

Folder privateFolder(const std::string& name) {
    std::error_code unusable;
    Path temporary = std::filesystem::temp_directory_path(unusable);
    if (unusable) temporary = "/tmp";
    const Path path = temporary / toPath(name + '-' + std::to_string(::geteuid()));

    struct stat found {};
    if ((::mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST) ||
        ::lstat(path.c_str(), &found) != 0) {
        throw fileError("crear la carpeta", path, {errno, std::generic_category()});
    }
    // Anyone may write in the temporary folder, so the name may be a link or a trap of theirs.
    if (!S_ISDIR(found.st_mode) || found.st_uid != ::geteuid() ||
        (found.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        throw Error(Error::Kind::system, toText(path) + " no es una carpeta privada del usuario.");
    }
    return Folder(path);
}

}  // namespace xud
