#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/system/file_system.h"

namespace xud {
namespace {

Error lastError(std::string_view doing, const Path& path, Origin origin = Origin::here()) {
    return fileError(doing, path, {errno, std::generic_category()}, origin);
}

template <class Call>
auto uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

class PosixFile final : public File {
public:
    PosixFile(Path path, int flags)
        : path_(std::move(path)),
          descriptor_(
              uninterrupted([&] { return ::open(path_.c_str(), flags | O_CLOEXEC, 0666); })) {
        if (descriptor_ < 0) throw lastError("abrir", path_);
    }
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;
    ~PosixFile() override { ::close(descriptor_); }

    std::size_t read(std::uint64_t offset, std::span<char> into) override {
        std::size_t done = 0;
        while (done < into.size()) {
            const ssize_t count = uninterrupted([&] {
                return ::pread(descriptor_, into.data() + done, into.size() - done,
                               static_cast<off_t>(offset + done));
            });
            if (count < 0) throw lastError("leer", path_);
            if (count == 0) break;
            done += static_cast<std::size_t>(count);
        }
        return done;
    }

    void write(std::uint64_t offset, std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t count = uninterrupted([&] {
                return ::pwrite(descriptor_, bytes.data(), bytes.size(),
                                static_cast<off_t>(offset));
            });
            if (count < 0) throw lastError("escribir", path_);
            bytes.remove_prefix(static_cast<std::size_t>(count));
            offset += static_cast<std::uint64_t>(count);
        }
    }

    std::uint64_t size() override {
        struct stat status {};
        if (::fstat(descriptor_, &status) < 0) throw lastError("leer", path_);
        return static_cast<std::uint64_t>(status.st_size);
    }

    void resize(std::uint64_t size) override {
        if (uninterrupted([&] { return ::ftruncate(descriptor_, static_cast<off_t>(size)); }) < 0) {
            throw lastError("escribir", path_);
        }
    }

    void sync() override {
        // EINVAL: there is nothing to flush on this kind of file, as on the folders of some shares.
        if (uninterrupted([&] { return ::fsync(descriptor_); }) < 0 && errno != EINVAL) {
            throw lastError("escribir", path_);
        }
    }

    bool tryLock(ByteRange range, LockMode mode) override {
        if (setLock(range, mode == LockMode::shared ? F_RDLCK : F_WRLCK)) return true;
        if (errno == EAGAIN || errno == EACCES) return false;
        throw lastError("bloquear", path_);
    }

    void unlock(ByteRange range) noexcept override { setLock(range, F_UNLCK); }

private:
    // These locks belong to the opening, not to the process, so two openings exclude each other.
    bool setLock(ByteRange range, short type) const {
        struct flock lock {};
        lock.l_type = type;
        lock.l_whence = SEEK_SET;
        lock.l_start = static_cast<off_t>(range.offset);
        lock.l_len = static_cast<off_t>(range.length);
        return uninterrupted([&] { return ::fcntl(descriptor_, F_OFD_SETLK, &lock); }) == 0;
    }

    Path path_;
    int descriptor_ = -1;
};

class PosixFileSystem final : public FileSystem {
public:
    std::unique_ptr<File> open(const Path& path, OpenMode mode) override {
        const int access = mode == OpenMode::read ? O_RDONLY : O_RDWR;
        return std::make_unique<PosixFile>(path, access | (mode == OpenMode::create ? O_CREAT : 0));
    }

    void rename(const Path& from, const Path& to) override {
        if (std::rename(from.c_str(), to.c_str()) < 0) throw lastError("escribir", to);
    }

    void syncFolder(const Path& path) override { PosixFile(path, O_RDONLY | O_DIRECTORY).sync(); }
};

}  // namespace

std::string narrowName(const Path& path) {
    return toText(path);
}

FileSystem& realFileSystem() {
    static PosixFileSystem instance;
    return instance;
}

void requireShortEnough(const Path&, PathUse, Origin) {}

}  // namespace xud
