#include "tests/support/faulty_file_system.h"

#include <gtest/gtest.h>

namespace xud {

class FaultyFileSystem::FaultyFile : public File {
public:
    FaultyFile(FaultyFileSystem& system, const Path& path, OpenMode mode)
        : system_(system), path_(path), real_(realFileSystem().open(path, mode)) {}

    std::size_t read(std::uint64_t offset, std::span<char> into) override {
        return real_->read(offset, into);
    }
    void write(std::uint64_t offset, std::string_view bytes) override {
        system_.pass(path_, needsFor(offset + bytes.size()),
                     [&] { real_->write(offset, bytes.substr(0, bytes.size() / 2)); });
        real_->write(offset, bytes);
    }
    std::uint64_t size() override { return real_->size(); }
    void resize(std::uint64_t size) override {
        system_.pass(path_, needsFor(size));
        real_->resize(size);
    }
    // Nothing here outlives the test, so the flush itself would only cost time.
    void sync() override { system_.pass(path_, Needs::nothing); }
    bool tryLock(ByteRange range, LockMode mode) override { return real_->tryLock(range, mode); }
    void unlock(ByteRange range) noexcept override { real_->unlock(range); }

private:
    Needs needsFor(std::uint64_t end) { return end > size() ? Needs::space : Needs::nothing; }

    FaultyFileSystem& system_;
    Path path_;
    std::unique_ptr<File> real_;
};

void FaultyFileSystem::arm(Fault fault, int call) {
    fault_ = fault;
    callsLeft_ = call;
    struck_ = false;
}

void FaultyFileSystem::pass(const Path& path, Needs needs, const std::function<void()>& partly) {
    if (fault_ == Fault::diskFull && needs != Needs::space) return;
    if (callsLeft_ > 0 && --callsLeft_ == 0) {
        struck_ = true;
        if (partly) partly();
    } else if (!struck_ || fault_ == Fault::once) {
        return;
    }
    const auto cause =
        fault_ == Fault::diskFull ? std::errc::no_space_on_device : std::errc::io_error;
    throw fileError("escribir", path, std::make_error_code(cause));
}

std::unique_ptr<File> FaultyFileSystem::open(const Path& path, OpenMode mode) {
    if (mode == OpenMode::create) pass(path, Needs::space);
    return std::make_unique<FaultyFile>(*this, path, mode);
}

void FaultyFileSystem::rename(const Path& from, const Path& to) {
    pass(to, Needs::nothing);
    realFileSystem().rename(from, to);
}

void FaultyFileSystem::syncFolder(const Path& path) {
    pass(path, Needs::nothing);
}

void FaultyFileSystem::makeFolder(const Path& path) {
    pass(path, Needs::space);
    realFileSystem().makeFolder(path);
}

void FaultyFileSystem::remove(const Path& path) {
    pass(path, Needs::nothing);
    realFileSystem().remove(path);
}

EntryKind FaultyFileSystem::kindOf(const Path& path) {
    return realFileSystem().kindOf(path);
}

Path FaultyFileSystem::spellingOf(const Path& path) {
    return realFileSystem().spellingOf(path);
}

std::vector<Path> FaultyFileSystem::list(const Path& folder) {
    return realFileSystem().list(folder);
}

void FaultyFileSystem::copyPermissions(const Path& from, const Path& to) {
    realFileSystem().copyPermissions(from, to);
}

int sweep(Fault fault, const std::function<void()>& prepare,
          const std::function<void(FileSystem&)>& attempt,
          const std::function<void(bool failed)>& check) {
    for (int call = 1;; ++call) {
        SCOPED_TRACE("fault " + std::to_string(static_cast<int>(fault)) + " at call " +
                     std::to_string(call));
        prepare();
        FaultyFileSystem system;
        system.arm(fault, call);
        bool failed = false;
        try {
            attempt(system);
        } catch (const Error& error) {
            failed = true;
            EXPECT_TRUE(system.hasStruck()) << error.what();
        }
        check(failed);
        if (!system.hasStruck() || ::testing::Test::HasFailure()) return call - 1;
    }
}

}  // namespace xud
