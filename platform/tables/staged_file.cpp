#include "platform/tables/staged_file.h"

#include <algorithm>
#include <utility>

namespace xud {
namespace {

constexpr std::size_t blockSize = std::size_t{32} * 1024;
/// On a share each call is a trip over the network, so small reads go through a few kept pages.
constexpr std::size_t pageSize = blockSize / 2;
constexpr std::size_t mostPages = 128;
/// Old and new bytes are compared in steps of this many.
constexpr std::size_t grainSize = 128;

}  // namespace

StagedFile::StagedFile(Folder folder, std::string name, OpenMode mode)
    : folder_(std::move(folder)), name_(std::move(name)), mode_(mode) {}

const Path& StagedFile::path() {
    if (path_.empty()) path_ = folder_.pathOf(name_);
    return path_;
}

void StagedFile::look() {
    if (known_) return;
    if (!file_ && folder_.system().kindOf(path()) != EntryKind::none) {
        file_ = folder_.system().open(path(), mode_);
    }
    size_ = sizeOnDisk_ = file_ ? file_->size() : 0;
    known_ = true;
}

File& StagedFile::disk() {
    look();
    if (!file_) file_ = folder_.system().open(path(), OpenMode::create);
    return *file_;
}

std::uint64_t StagedFile::size() {
    look();
    return size_;
}

std::uint64_t StagedFile::sizeOnDisk() {
    look();
    return sizeOnDisk_;
}

void StagedFile::readDisk(std::uint64_t offset, std::span<char> into) {
    const std::size_t there =
        offset < sizeOnDisk_ ? std::min<std::uint64_t>(into.size(), sizeOnDisk_ - offset) : 0;
    if (there != 0 && file_->read(offset, into.first(there)) != there) {
        throw fileDamaged(path(), "está incompleto");
    }
    std::ranges::fill(into.subspan(there), '\0');
}

const std::string& StagedFile::pageAt(std::uint64_t offset) {
    if (const auto found = pages_.find(offset); found != pages_.end()) return found->second;
    if (pages_.size() == mostPages) pages_.clear();
    std::string page(pageSize, '\0');
    readDisk(offset, page);
    return pages_[offset] = std::move(page);
}

void StagedFile::read(std::uint64_t offset, std::span<char> into) {
    if (offset + into.size() > size()) throw fileDamaged(path(), "está incompleto");
    while (!into.empty()) {
        // The first changes that do not end before the offset.
        auto next = blocks_.lower_bound(offset - offset % blockSize);
        if (next != blocks_.end() && next->first + next->second.endChanged <= offset) ++next;
        std::size_t count = into.size();
        if (next != blocks_.end()) {
            const std::uint64_t changedFrom = next->first + next->second.firstChanged;
            if (changedFrom <= offset) {
                count = next->second.changed().copy(into.data(), count, offset - changedFrom);
                offset += count;
                into = into.subspan(count);
                continue;
            }
            count = std::min<std::uint64_t>(count, changedFrom - offset);
        }
        if (count < pageSize) {
            count = pageAt(offset - offset % pageSize).copy(into.data(), count, offset % pageSize);
        } else {
            readDisk(offset, into.first(count));
        }
        offset += count;
        into = into.subspan(count);
    }
}

std::string StagedFile::read(std::uint64_t offset, std::size_t length) {
    if (length > size()) throw fileDamaged(path(), "está incompleto");
    std::string bytes(length, '\0');
    read(offset, bytes);
    return bytes;
}

void StagedFile::write(std::uint64_t offset, std::string_view bytes) {
    size_ = std::max(size(), offset + bytes.size());
    while (!bytes.empty()) {
        const std::uint64_t start = offset - offset % blockSize;
        const std::size_t first = offset - start;
        const std::size_t end = first + std::min(bytes.size(), blockSize - first);
        const auto [found, isNew] = blocks_.try_emplace(start);
        Block& block = found->second;
        if (isNew) {
            block = {std::make_unique_for_overwrite<char[]>(blockSize), first, end};
        } else {
            // The bytes between the old changes and the new join the run as they are on the disk.
            char* const bytesAt = block.bytes.get();
            if (first > block.endChanged) {
                readDisk(start + block.endChanged, {bytesAt + block.endChanged, bytesAt + first});
            }
            if (end < block.firstChanged) {
                readDisk(start + end, {bytesAt + end, bytesAt + block.firstChanged});
            }
            block.firstChanged = std::min(block.firstChanged, first);
            block.endChanged = std::max(block.endChanged, end);
        }
        bytes.copy(block.bytes.get() + first, end - first);
        offset += end - first;
        bytes.remove_prefix(end - first);
    }
}

void StagedFile::resize(std::uint64_t size) {
    look();
    size_ = size;
    blocks_.erase(blocks_.lower_bound(size), blocks_.end());
}

void StagedFile::discard() {
    blocks_.clear();
    pages_.clear();
    known_ = false;
    size_ = sizeOnDisk_ = 0;
}

void StagedFile::close() {
    discard();
    file_.reset();
    path_.clear();
}

void StagedFile::visitOverwritten(
    const std::function<void(std::uint64_t, std::string_view)>& visit) {
    std::string old;
    for (const auto& [start, block] : blocks_) {
        const std::uint64_t first = start + block.firstChanged;
        const std::uint64_t end = std::min({start + block.endChanged, size_, sizeOnDisk_});
        if (first >= end) continue;
        old.resize(end - first);
        readDisk(first, old);
        const std::string_view fresh = block.changed();
        const auto differs = [&](std::size_t at) {
            return !fresh.substr(at).starts_with(std::string_view(old).substr(at, grainSize));
        };
        for (std::size_t at = 0; at < old.size(); at += grainSize) {
            const std::size_t run = at;
            while (at < old.size() && differs(at)) at += grainSize;
            if (at != run) visit(first + run, std::string_view(old).substr(run, at - run));
        }
    }
}

void StagedFile::apply() {
    if (blocks_.empty()) return;
    File& file = disk();
    for (const auto& [start, block] : blocks_) {
        const std::uint64_t first = start + block.firstChanged;
        const std::uint64_t end = std::min(start + block.endChanged, size_);
        if (first < end) file.write(first, block.changed().substr(0, end - first));
    }
}

void StagedFile::flush() {
    if (!blocks_.empty()) file_->sync();
}

void StagedFile::trim() {
    if (size_ >= sizeOnDisk_) return;
    file_->resize(size_);
    file_->sync();
}

}  // namespace xud
