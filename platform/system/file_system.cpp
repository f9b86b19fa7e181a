#include "platform/system/file_system.h"

#include <array>
#include <utility>

namespace xud {
namespace {

namespace fs = std::filesystem;

std::string inSpanish(std::error_code cause) {
    constexpr std::array<std::pair<std::errc, const char*>, 10> texts = {{
        {std::errc::no_space_on_device, "el disco está lleno"},
        {std::errc::permission_denied, "acceso denegado"},
        {std::errc::operation_not_permitted, "acceso denegado"},
        {std::errc::read_only_file_system, "el disco es de solo lectura"},
        {std::errc::directory_not_empty, "la carpeta no está vacía"},
        {std::errc::file_exists, "ya existe"},
        {std::errc::not_a_directory, "la ruta no es una carpeta"},
        {std::errc::is_a_directory, "es una carpeta"},
        {std::errc::io_error, "error de lectura o escritura"},
        {std::errc::filename_too_long, "la ruta es demasiado larga"},
    }};
    for (const auto& [condition, text] : texts) {
        if (cause == condition) return text;
    }
    return "error " + std::to_string(cause.value()) + " del sistema";
}

}  // namespace

std::string toText(const Path& path) {
    const std::u8string text = Path(path).make_preferred().u8string();
    return {text.begin(), text.end()};
}

Path toPath(std::string_view text) {
    return std::u8string(text.begin(), text.end());
}

EntryKind FileSystem::kindOf(const Path& path) {
    std::error_code cause;
    const fs::file_type type = fs::status(path, cause).type();
    if (type == fs::file_type::not_found) return EntryKind::none;
    if (cause) throw fileError("examinar", path, cause);
    return type == fs::file_type::directory ? EntryKind::folder : EntryKind::file;
}

std::vector<Path> FileSystem::list(const Path& folder) {
    std::vector<Path> entries;
    std::error_code cause;
    for (fs::directory_iterator entry(folder, cause), end; !cause && entry != end;
         entry.increment(cause)) {
        entries.push_back(entry->path());
    }
    if (cause) throw fileError("leer la carpeta", folder, cause);
    return entries;
}

void FileSystem::makeFolder(const Path& path) {
    std::error_code cause;
    fs::create_directory(path, cause);
    if (cause) throw fileError("crear la carpeta", path, cause);
}

void FileSystem::remove(const Path& path) {
    std::error_code cause;
    fs::remove(path, cause);
    if (cause) throw fileError("borrar", path, cause);
}

void FileSystem::copyPermissions(const Path& from, const Path& to) {
    // Some shares keep no permissions at all, and the copy is whole without them.
    std::error_code ignored;
    const fs::perms permissions = fs::status(from, ignored).permissions();
    if (!ignored) fs::permissions(to, permissions | fs::perms::owner_write, ignored);
}

Error fileError(std::string_view doing, const Path& path, std::error_code cause, Origin origin) {
    if (cause == std::errc::no_such_file_or_directory) return fileMissing(path, origin);
    if (cause == std::errc::device_or_resource_busy) return fileInUse(path, origin);
    return {Error::Kind::system,
            "No se pudo " + std::string(doing) + " " + toText(path) + ": " + inSpanish(cause) + ".",
            origin};
}

Error fileInUse(const Path& path, Origin origin) {
    return {Error::Kind::inUse, "El archivo " + toText(path) + " está en uso por otro usuario.",
            origin};
}

Error fileMissing(const Path& path, Origin origin) {
    return {Error::Kind::missing, "No existe " + toText(path) + ".", origin};
}

Error fileDamaged(const Path& path, std::string_view how, Origin origin) {
    return {Error::Kind::damaged,
            "El archivo " + toText(path) + " está dañado: " + std::string(how) + ".", origin};
}

}  // namespace xud
