#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/file_system.h"

namespace xud {

/// A folder, which need not exist, on a file system that outlives it. The names inside it match in
/// any letter case on every system. A name is never a path: one that is throws `Error`.
class Folder {
public:
    explicit Folder(const Path& path, FileSystem& system = realFileSystem());
    static Folder current();

    const Path& path() const { return path_; }
    FileSystem& system() const { return *system_; }
    std::string name() const { return toText(path_.filename()); }
    /// The path as the user sees it, with its final separator.
    std::string toString() const { return toText(path_ / ""); }

    Folder parent() const { return Folder(path_.parent_path(), *system_); }
    Folder sub(std::string_view name) const { return Folder(pathOf(name), *system_); }
    /// The folder of a path that the user has typed, in any letter case; a relative one begins
    /// here.
    Folder at(std::string_view typed) const;

    bool exists() const;
    /// Whether both are one folder, by whatever spelling or link.
    bool isSameAs(const Folder& other) const;
    /// Makes the folder unless it is there. Its parent must exist.
    const Folder& make() const;
    /// Removes the folder, which must be empty.
    void remove() const;
    /// Gives the folder, and all that it holds, the place of `to`, which must not exist.
    void moveTo(const Folder& to) const;

    /// The path of the entry of that name as it is spelt on the disk, or as given if there is none.
    Path pathOf(std::string_view name) const;
    bool hasFile(std::string_view name) const;
    /// The names, sorted, of the files directly in the folder that match a mask such as "PL_*.DBF".
    std::vector<std::string> files(std::string_view mask = "*") const;
    /// The folders directly in the folder.
    std::vector<Folder> folders() const;

    std::string read(std::string_view name) const;
    /// Writing and copying replace an earlier file only once the new one is whole and on the disk.
    /// Until then it is a passing file of the folder, held by its writer.
    void write(std::string_view name, std::string_view content) const;
    void copy(std::string_view name, const Folder& to) const { copyAs(name, to, name); }
    void copyAs(std::string_view name, const Folder& to, std::string_view newName) const;
    /// A file that is not there is no failure.
    void erase(std::string_view name) const;
    /// Erases the passing files that nobody holds: those of writers that were cut off.
    void eraseLeftovers() const;
    /// Throws unless the folder exists and files can be made in it. The trial leaves nothing.
    void requireWritable() const;

private:
    template <class Fill>
    void replace(std::string_view name, Fill fill) const;

    Path path_;
    FileSystem* system_;
};

/// Whether a text can be nothing but the name of one entry of a folder, on every system.
bool isPlainName(std::string_view name);

/// "_" and seven letters or digits, different each time: the name of something passing.
std::string uniqueName();

}  // namespace xud
