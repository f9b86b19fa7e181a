#include "platform/tables/table_files.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/values/text.h"

namespace xud {
namespace {

using namespace std::chrono_literals;

constexpr std::uint64_t firstLockByte = std::uint64_t{1} << 40;
constexpr ByteRange useRange{firstLockByte, 1};
constexpr ByteRange turnstileRange{firstLockByte + 2, 1};
constexpr ByteRange gateRange{firstLockByte + 4, 1};
constexpr ByteRange rowsRange{firstLockByte + 8, std::uint64_t{1} << 32};

/// A read or a commit that takes longer than this belongs to a program that has hung.
constexpr auto gatePatience = 60s;

std::array<StagedFile, 3> filesOf(const Folder& folder, const std::string& name, Access access) {
    const OpenMode mode = access == Access::readOnly ? OpenMode::read : OpenMode::write;
    return {StagedFile(folder, name + ".DBF", mode), StagedFile(folder, name + ".CDX", mode),
            StagedFile(folder, name + ".FPT", mode)};
}

}  // namespace

TableFiles::TableFiles(const Folder& folder, const std::string& name, Access access, bool creating)
    : folder_(folder),
      access_(access),
      files_(filesOf(folder, name, access)),
      journal_(folder, folder.path() / toPath(upper(name) + ".JNL"), files_) {
    if (!creating && folder.system().kindOf(data().path()) == EntryKind::none) {
        throw fileMissing(data().path());
    }
    lockFile_ = &data().disk();
    use_ = RangeLock(*lockFile_, useRange, isExclusive() ? LockMode::exclusive : LockMode::shared);
    if (!use_) throw fileInUse(data().path());
}

bool TableFiles::isExclusive() const {
    return access_ == Access::exclusive || access_ == Access::exclusiveReadOnly;
}

bool TableFiles::isReadOnly() const {
    return access_ == Access::readOnly || access_ == Access::exclusiveReadOnly;
}

RangeLock TableFiles::tryLockAllRows() {
    return {*lockFile_, rowsRange, LockMode::exclusive};
}

RangeLock TableFiles::tryLockRow(std::uint32_t position) {
    return {*lockFile_, {rowsRange.offset + position, 1}, LockMode::exclusive};
}

RangeLock TableFiles::passGate(LockMode mode) {
    if (isExclusive()) return {};
    const auto deadline = std::chrono::steady_clock::now() + gatePatience;
    const auto await = [&](ByteRange range) {
        for (;;) {
            if (RangeLock lock{*lockFile_, range, mode}) return lock;
            if (std::chrono::steady_clock::now() > deadline) throw fileInUse(data().path());
            std::this_thread::sleep_for(1ms);
        }
    };
    // A writer waits inside the turnstile, so that a stream of new readers cannot starve it.
    const RangeLock turnstile = await(turnstileRange);
    return await(gateRange);
}

RangeLock TableFiles::beginReading() {
    RangeLock gate = passGate(LockMode::shared);
    discard();
    // Nobody commits while the gate is held, so a journal found now is that of a dead writer.
    if (!journal_.exists()) return gate;
    if (isReadOnly()) {
        journal_.stageUndo();
        return gate;
    }
    gate = {};
    return beginWriting();
}

RangeLock TableFiles::beginWriting() {
    RangeLock gate = closeGate();
    discard();
    if (journal_.exists()) journal_.recover();
    return gate;
}

void TableFiles::commit() {
    if (std::ranges::any_of(files_, &StagedFile::hasChanges)) journal_.commit();
}

void TableFiles::discard() {
    data().discard();
    index().close();
    memo().close();
}

void TableFiles::erase() {
    const RangeLock gate = beginWriting();
    for (StagedFile* file : {&index(), &memo(), &data()}) folder_.system().remove(file->path());
}

}  // namespace xud
