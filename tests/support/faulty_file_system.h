#pragma once

#include <array>
#include <functional>
#include <ostream>
#include <utility>

#include "platform/system/file_system.h"

namespace xud {

enum class Fault {
    once,      ///< One call fails, and the rest work.
    diskFull,  ///< From one call on, nothing can be made or made longer.
    cutOff,    ///< From one call on nothing works, as if the program had been killed there.
};

inline std::ostream& operator<<(std::ostream& out, Fault fault) {
    return out << std::array{"once", "diskFull", "cutOff"}.at(static_cast<std::size_t>(fault));
}

/// The real file system, with a fault at one of the calls that change something. A write that is
/// struck gets half of its bytes through. Every call that gets through is the real system's own.
class FaultyFileSystem : public FileSystem {
public:
    /// `call` counts from 1, from now.
    void arm(Fault fault, int call);

    bool hasStruck() const { return struck_; }

    std::unique_ptr<File> open(const Path& path, OpenMode mode) override;
    void rename(const Path& from, const Path& to) override;
    void syncFolder(const Path& path) override;
    void makeFolder(const Path& path) override;
    void remove(const Path& path) override;
    EntryKind kindOf(const Path& path) override;
    Path spellingOf(const Path& path) override;
    std::vector<Path> list(const Path& folder) override;
    void copyPermissions(const Path& from, const Path& to) override;

private:
    class FaultyFile;
    enum class Needs { nothing, space };

    /// Throws if the call is to fail, after `partly` when it is the first that does.
    void pass(const Path& path, Needs needs, const std::function<void()>& partly = {});

    Fault fault_ = Fault::once;
    int callsLeft_ = 0;
    bool struck_ = false;
};

/// Runs `changing` at the first change of a table's own files.
class ChangeWatcher : public FaultyFileSystem {
public:
    explicit ChangeWatcher(std::function<void()> changing) : changing_(std::move(changing)) {}

    std::unique_ptr<File> open(const Path& path, OpenMode mode) override {
        auto file = FaultyFileSystem::open(path, mode);
        if (path.extension() == ".JNL") return file;
        return std::make_unique<Watched>(*this, std::move(file));
    }

private:
    struct Watched : File {
        Watched(ChangeWatcher& watcher, std::unique_ptr<File> real)
            : watcher(watcher), real(std::move(real)) {}

        std::size_t read(std::uint64_t at, std::span<char> into) override {
            return real->read(at, into);
        }
        void write(std::uint64_t at, std::string_view bytes) override {
            if (auto changing = std::exchange(watcher.changing_, {})) changing();
            real->write(at, bytes);
        }
        std::uint64_t size() override { return real->size(); }
        void resize(std::uint64_t size) override { real->resize(size); }
        void sync() override { real->sync(); }
        bool tryLock(ByteRange range, LockMode mode) override { return real->tryLock(range, mode); }
        void unlock(ByteRange range) noexcept override { real->unlock(range); }

        ChangeWatcher& watcher;
        std::unique_ptr<File> real;
    };

    std::function<void()> changing_;
};

/// For the thousands of writes around a sweep, which need not wait for the disk.
inline FileSystem& withoutFlushes() {
    static FaultyFileSystem neverArmed;
    return neverArmed;
}

/// Strikes the first call, then the second, and so on, until `attempt` ends untouched. Each time it
/// runs `prepare`, then `attempt` on the armed system, then `check`, which is told whether the
/// attempt reported a failure. Returns the number of calls that were struck.
int sweep(Fault fault, const std::function<void()>& prepare,
          const std::function<void(FileSystem&)>& attempt,
          const std::function<void(bool failed)>& check);

}  // namespace xud
