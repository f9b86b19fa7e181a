#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "payroll/monthly/cycle_tables.h"
#include "tests/support/faulty_file_system.h"

namespace xud {

/// Every file of a folder with its bytes: to compare, or to go back to.
struct FolderState {
    explicit FolderState(const Folder& folder) {
        for (const std::string& name : folder.files()) files[name] = folder.read(name);
    }

    void restoreIn(const Folder& target) const {
        const Folder folder(target.path(), withoutFlushes());
        for (const std::string& name : folder.files()) {
            if (!files.contains(name)) folder.erase(name);
        }
        for (const auto& [name, bytes] : files) {
            if (!folder.hasFile(name) || folder.read(name) != bytes) folder.write(name, bytes);
        }
    }

    bool operator==(const FolderState&) const = default;

    std::map<std::string, std::string> files;
};

/// The length of each file of the folder's tables, by name.
inline std::map<std::string, std::uintmax_t> tableLengthsIn(const Folder& folder) {
    std::map<std::string, std::uintmax_t> lengths;
    for (const char* mask : {"*.DBF", "*.CDX", "*.FPT"}) {
        for (const std::string& name : folder.files(mask)) {
            lengths[name] = std::filesystem::file_size(folder.pathOf(name));
        }
    }
    return lengths;
}

/// What the three tables of the cycle hold.
struct CycleState {
    explicit CycleState(const Folder& folder, Access access = Access::shared) {
        const CycleTables tables(Folder(folder.path(), withoutFlushes()), access);
        employees = tables.employees.rows();
        lines = tables.lines.rows();
        months = tables.months.rows();
    }

    /// One letter for each month: "SSPNNNNNNNNN".
    std::string statuses() const {
        std::string letters;
        for (const Row& month : months) letters += month[pl_ctrlm::PROCESADO];
        return letters;
    }

    bool operator==(const CycleState&) const = default;

    Rows employees;
    Rows lines;
    Rows months;
};

/// Whether an attempt may report a failure that comes after what it set out to do, such as that of
/// a tidying up.
enum class Telling {
    loosely,
    truly,  ///< A failure is reported only where the next program finds the state from before.
};

/// Strikes each call of `attempt` in turn, with each kind of fault, and then has the next program
/// start in the folder with `startUp`. From then on even a reader that knows nothing of journals
/// must find in `State`, made of the folder and an `Access`, either the state that an attempt left
/// untouched leaves, or, after a failure, the state from before. Nothing half done. An attempt that
/// reports no failure leaves the tables' files as long as an untouched one does, too.
template <class State>
void expectWholeOrNothing(const Folder& folder, const std::function<void(FileSystem&)>& attempt,
                          const std::function<void(const Folder&)>& startUp,
                          Telling telling = Telling::loosely) {
    const FolderState start(folder);
    const State before(folder, Access::readOnly);
    attempt(withoutFlushes());
    const State after(folder, Access::readOnly);
    ASSERT_FALSE(after == before);
    const Folder unflushed(folder.path(), withoutFlushes());
    startUp(unflushed);
    const auto lengths = tableLengthsIn(folder);

    for (const Fault fault : {Fault::cutOff, Fault::once, Fault::diskFull}) {
        const int calls = sweep(
            fault, [&] { start.restoreIn(folder); }, attempt,
            [&](bool failed) {
                startUp(unflushed);
                EXPECT_THAT(folder.files("*.JNL"), testing::IsEmpty());
                const State seen(folder, Access::readOnly);
                EXPECT_TRUE(seen == after || (failed && seen == before)) << "half done";
                EXPECT_TRUE(failed || tableLengthsIn(folder) == lengths) << "left at other lengths";
                if (telling == Telling::truly) {
                    EXPECT_EQ(failed, seen == before) << "told a failure of what happened";
                }
            });
        EXPECT_GE(calls, 3) << fault;
    }
}

}  // namespace xud
