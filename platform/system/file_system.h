#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/error.h"

namespace xud {

using Path = std::filesystem::path;

/// A path as UTF-8 text with the system's own separator, and back.
std::string toText(const Path& path);
Path toPath(std::string_view text);

/// The path for a library that opens files by a name of bytes: on Windows those of the system's
/// code page, in which a folder whose name it cannot spell goes by its short name. Throws `Error`
/// when it has no spelling at all.
std::string narrowName(const Path& path);

struct ByteRange {
    std::uint64_t offset;
    std::uint64_t length;
};

enum class LockMode { shared, exclusive };

/// An open file; destroying it closes the file and releases its locks. Every failure throws an
/// `Error` that names the file.
class File {
public:
    virtual ~File() = default;

    /// Returns the number of bytes read, less than asked for only at the end of the file.
    virtual std::size_t read(std::uint64_t offset, std::span<char> into) = 0;
    virtual void write(std::uint64_t offset, std::string_view bytes) = 0;
    virtual std::uint64_t size() = 0;
    virtual void resize(std::uint64_t size) = 0;
    /// Returns once everything written is on the disk.
    virtual void sync() = 0;

    /// Locks are the operating system's: they hold against every other opening, of this process or
    /// another, and die with their process. Lock only ranges far beyond the data, and none that
    /// this opening already holds. An exclusive lock needs a file opened for writing.
    virtual bool tryLock(ByteRange range, LockMode mode) = 0;
    virtual void unlock(ByteRange range) noexcept = 0;
};

enum class OpenMode { read, write, create };  ///< `create` keeps a file that is already there.
enum class EntryKind { none, file, folder };

/// Every access to files goes through this interface, so that a test can make any call fail.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual std::unique_ptr<File> open(const Path& path, OpenMode mode) = 0;
    /// Replaces a file that is already at `to`. Works on folders too.
    virtual void rename(const Path& from, const Path& to) = 0;
    /// Returns once the names in the folder are on the disk.
    virtual void syncFolder(const Path& path) = 0;

    virtual EntryKind kindOf(const Path& path);
    /// The path of an entry that is there, with its name as the disk spells it. Where names match
    /// only as they are spelt, that is the name as given.
    virtual Path spellingOf(const Path& path) { return path; }
    virtual std::vector<Path> list(const Path& folder);
    /// A folder that is already there is no failure.
    virtual void makeFolder(const Path& path);
    /// Removes a file or an empty folder. One that is not there is no failure.
    virtual void remove(const Path& path);
    /// Gives `to` the permissions of `from`, so that the copy of a program still runs.
    virtual void copyPermissions(const Path& from, const Path& to);
};

/// The operating system's own.
FileSystem& realFileSystem();

/// What a path is for: the longest one that the system takes depends on it.
enum class PathUse { entry, newFolder, workingFolder };

/// Throws `Error` when the system takes no path so long for that use. Windows, as these programs
/// run on it, without long-path support, takes fewer than 260 characters, and fewer still for a
/// folder to be made or to work in; elsewhere the system's own answer tells.
void requireShortEnough(const Path& path, PathUse use = PathUse::entry,
                        Origin origin = Origin::here());

/// The error for a call that the system refused; `doing` is a verb such as "abrir".
Error fileError(std::string_view doing, const Path& path, std::error_code cause,
                Origin origin = Origin::here());
Error fileInUse(const Path& path, Origin origin = Origin::here());
Error fileMissing(const Path& path, Origin origin = Origin::here());
Error fileDamaged(const Path& path, std::string_view how, Origin origin = Origin::here());

}  // namespace xud
