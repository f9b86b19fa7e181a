#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/system/folder.h"

namespace xud {

/// A file with changes that are held in memory until they are applied. Reads see them; the disk
/// does not. The file is opened when first needed, and one that is missing is an empty one.
class StagedFile {
public:
    StagedFile(Folder folder, std::string name, OpenMode mode);

    const Path& path();
    std::uint64_t size();
    /// Reading past the end means that the file is damaged, and throws.
    void read(std::uint64_t offset, std::span<char> into);
    std::string read(std::uint64_t offset, std::size_t length);
    void write(std::uint64_t offset, std::string_view bytes);
    void resize(std::uint64_t size);

    bool hasChanges() const { return !blocks_.empty() || size_ != sizeOnDisk_; }
    /// Forgets the changes, and all that was known of the disk.
    void discard();
    /// The same, and lets go of the file: the next use looks its name up again.
    void close();

    /// The file itself, made if it is missing.
    File& disk();
    std::uint64_t sizeOnDisk();
    /// Hands over each run of bytes on the disk that `apply` would change.
    void visitOverwritten(const std::function<void(std::uint64_t, std::string_view)>& visit);
    /// Writes the changes, but never shortens the file. `flush` puts them on the disk, and
    /// `discard` must follow.
    void apply();
    void flush();
    /// Cuts off what lies on the disk beyond the staged size.
    void trim();

private:
    /// The changes within a block of the file: one run, from `firstChanged` to `endChanged`. The
    /// other bytes of `bytes` are unknown, and read from the disk.
    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t firstChanged = 0;
        std::size_t endChanged = 0;

        std::string_view changed() const {
            return {bytes.get() + firstChanged, endChanged - firstChanged};
        }
    };

    void look();
    void readDisk(std::uint64_t offset, std::span<char> into);
    const std::string& pageAt(std::uint64_t offset);

    Folder folder_;
    std::string name_;
    OpenMode mode_;
    Path path_;
    std::unique_ptr<File> file_;
    bool known_ = false;
    std::uint64_t sizeOnDisk_ = 0;
    std::uint64_t size_ = 0;
    std::map<std::uint64_t, Block> blocks_;       // changed, by offset
    std::map<std::uint64_t, std::string> pages_;  // as read from the disk, by offset
};

}  // namespace xud
