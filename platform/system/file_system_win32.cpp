#include <windows.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/system/file_system.h"

namespace xud {
namespace {

Error lastError(std::string_view doing, const Path& path, Origin origin = Origin::here()) {
    const DWORD code = GetLastError();
    if (code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION) {
        return fileInUse(path, origin);
    }
    return fileError(doing, path, {static_cast<int>(code), std::system_category()}, origin);
}

DWORD low(std::uint64_t value) {
    return static_cast<DWORD>(value);
}

DWORD high(std::uint64_t value) {
    return static_cast<DWORD>(value >> 32);
}

OVERLAPPED at(std::uint64_t offset) {
    OVERLAPPED position{};
    position.Offset = low(offset);
    position.OffsetHigh = high(offset);
    return position;
}

DWORD oneCallOf(std::size_t bytes) {
    return static_cast<DWORD>(std::min<std::size_t>(bytes, 1 << 24));
}

class Win32File final : public File {
public:
    Win32File(Path path, OpenMode mode)
        : path_(std::move(path)),
          handle_(CreateFileW(path_.c_str(),
                              GENERIC_READ | (mode == OpenMode::read ? 0 : GENERIC_WRITE),
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              mode == OpenMode::create ? OPEN_ALWAYS : OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {
        if (handle_ == INVALID_HANDLE_VALUE) throw lastError("abrir", path_);
    }
    Win32File(const Win32File&) = delete;
    Win32File& operator=(const Win32File&) = delete;
    ~Win32File() override { CloseHandle(handle_); }

    std::size_t read(std::uint64_t offset, std::span<char> into) override {
        std::size_t done = 0;
        while (done < into.size()) {
            OVERLAPPED position = at(offset + done);
            DWORD count = 0;
            if (!ReadFile(handle_, into.data() + done, oneCallOf(into.size() - done), &count,
                          &position) &&
                GetLastError() != ERROR_HANDLE_EOF) {
                throw lastError("leer", path_);
            }
            if (count == 0) break;
            done += count;
        }
        return done;
    }

    void write(std::uint64_t offset, std::string_view bytes) override {
        while (!bytes.empty()) {
            OVERLAPPED position = at(offset);
            DWORD count = 0;
            if (!WriteFile(handle_, bytes.data(), oneCallOf(bytes.size()), &count, &position)) {
                throw lastError("escribir", path_);
            }
            bytes.remove_prefix(count);
            offset += count;
        }
    }

    std::uint64_t size() override {
        LARGE_INTEGER size{};
        if (!GetFileSizeEx(handle_, &size)) throw lastError("leer", path_);
        return static_cast<std::uint64_t>(size.QuadPart);
    }

    void resize(std::uint64_t size) override {
        LARGE_INTEGER end{};
        end.QuadPart = static_cast<LONGLONG>(size);
        if (!SetFilePointerEx(handle_, end, nullptr, FILE_BEGIN) || !SetEndOfFile(handle_)) {
            throw lastError("escribir", path_);
        }
    }

    void sync() override {
        if (!FlushFileBuffers(handle_)) throw lastError("escribir", path_);
    }

    bool tryLock(ByteRange range, LockMode mode) override {
        OVERLAPPED position = at(range.offset);
        const DWORD flags =
            LOCKFILE_FAIL_IMMEDIATELY | (mode == LockMode::shared ? 0 : LOCKFILE_EXCLUSIVE_LOCK);
        if (LockFileEx(handle_, flags, 0, low(range.length), high(range.length), &position)) {
            return true;
        }
        if (GetLastError() == ERROR_LOCK_VIOLATION) return false;
        throw lastError("bloquear", path_);
    }

    void unlock(ByteRange range) noexcept override {
        OVERLAPPED position = at(range.offset);
        UnlockFileEx(handle_, 0, low(range.length), high(range.length), &position);
    }

private:
    Path path_;
    HANDLE handle_;
};

/// The longest path, without its final null, that Windows takes for that use in a program that is
/// not aware of long paths.
std::size_t longestFor(PathUse use) {
    switch (use) {
        case PathUse::newFolder:
            return MAX_PATH - 12;  // room for a short name inside
        case PathUse::workingFolder:
            return MAX_PATH - 2;  // room for the final backslash
        case PathUse::entry:
            break;
    }
    return MAX_PATH - 1;
}

/// Each path is measured before the call: for one too long, Windows answers in as many ways as it
/// has calls, that it is not there, that its name is wrong, or with a code that says nothing.
class Win32FileSystem final : public FileSystem {
public:
    std::unique_ptr<File> open(const Path& path, OpenMode mode) override {
        requireShortEnough(path);
        return std::make_unique<Win32File>(path, mode);
    }

    void rename(const Path& from, const Path& to) override {
        requireShortEnough(from);
        requireShortEnough(to);
        if (!MoveFileExW(from.c_str(), to.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            throw lastError("escribir", to);
        }
    }

    // The standard library reports every failure to remove a folder as a denied access.
    void remove(const Path& path) override {
        requireShortEnough(path);
        if (kindOf(path) != EntryKind::folder) return FileSystem::remove(path);
        if (!RemoveDirectoryW(path.c_str())) throw lastError("borrar", path);
    }

    // Flushing a file flushes its name too, and renames are written through.
    void syncFolder(const Path&) override {}

    EntryKind kindOf(const Path& path) override {
        requireShortEnough(path);
        return FileSystem::kindOf(path);
    }

    std::vector<Path> list(const Path& folder) override {
        requireShortEnough(folder);
        return FileSystem::list(folder);
    }

    void makeFolder(const Path& path) override {
        requireShortEnough(path, PathUse::newFolder);
        FileSystem::makeFolder(path);
    }

    // Names match in any letter case, so the one given may differ from the one on the disk.
    Path spellingOf(const Path& path) override {
        requireShortEnough(path);
        WIN32_FIND_DATAW found{};
        const HANDLE search = FindFirstFileExW(path.c_str(), FindExInfoBasic, &found,
                                               FindExSearchNameMatch, nullptr, 0);
        if (search == INVALID_HANDLE_VALUE) return path;
        FindClose(search);
        return Path(path).replace_filename(found.cFileName);
    }
};

/// Nothing where a character of the text has no place in the code page.
std::optional<std::string> inCodePage(const std::wstring& text) {
    BOOL missing = FALSE;
    const auto length = static_cast<int>(text.size());
    std::string bytes(WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), length,
                                          nullptr, 0, nullptr, &missing),
                      '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), length, bytes.data(),
                        static_cast<int>(bytes.size()), nullptr, &missing);
    if (missing) return std::nullopt;
    return bytes;
}

}  // namespace

std::string narrowName(const Path& path) {
    requireShortEnough(path);
    if (std::optional<std::string> name = inCodePage(path.native())) return *std::move(name);
    std::wstring folder(MAX_PATH, L'\0');
    folder.resize(GetShortPathNameW(path.parent_path().c_str(), folder.data(),
                                    static_cast<DWORD>(folder.size())));
    if (std::optional<std::string> name = inCodePage((Path(folder) / path.filename()).native())) {
        if (!folder.empty()) return *std::move(name);
    }
    throw Error(Error::Kind::invalid,
                "El sistema no puede escribir el nombre " + toText(path) + " con sus letras.");
}

FileSystem& realFileSystem() {
    static Win32FileSystem instance;
    return instance;
}

void requireShortEnough(const Path& path, PathUse use, Origin origin) {
    // A path of the form \\?\ is beyond the limits, and none of ours has it.
    if (path.native().starts_with(LR"(\\?\)")) return;
    std::size_t length = path.native().size();
    if (!path.is_absolute()) {
        std::error_code unknown;
        const Path whole = std::filesystem::absolute(path, unknown);
        if (!unknown) length = whole.native().size();
    }
    const std::size_t longest = longestFor(use);
    if (length <= longest) return;
    throw Error(Error::Kind::invalid,
                "No se puede usar " + toText(path) + ": la ruta es demasiado larga, pues tiene " +
                    std::to_string(length) + " caracteres y Windows admite hasta " +
                    std::to_string(longest) + ".",
                origin);
}

}  // namespace xud
