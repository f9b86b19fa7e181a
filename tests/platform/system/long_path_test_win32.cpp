#include <gmock/gmock.h>

#include <functional>

#include "platform/system/process.h"
#include "tests/support/error_matchers.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_child.h"

namespace xud {
namespace {

namespace fs = std::filesystem;

/// A folder whose path has that many characters, made by the standard library around ours.
Path folderOfLength(const Folder& in, std::size_t length) {
    Path folder = in.path() / std::wstring(length - in.path().native().size() - 1, L'x');
    fs::create_directories(folder);
    return folder;
}

auto tooLong() {
    return failsWith(Error::Kind::invalid, "la ruta es demasiado larga");
}

TEST(LongPath, WhatWindowsCannotTakeIsNamedAsTooLong) {
    const TempFolder temp;
    // A tree in a folder of 245 characters: Windows takes the folder, but not the paths inside it.
    const Path year = folderOfLength(temp, 245) / "XUD-VOQV" / "01-EMPRE" / "2025";
    fs::create_directories(year);
    const Path program = year / "XUD-VOQV.EXE";
    fs::copy_file(testChild(), program);
    FileSystem& system = realFileSystem();

    const std::pair<const char*, std::function<void()>> calls[] = {
        {"open", [&] { system.open(year / "PL_EMPLE.DBF", OpenMode::create); }},
        {"kindOf", [&] { system.kindOf(program); }},
        {"spellingOf", [&] { system.spellingOf(program); }},
        {"list", [&] { system.list(year); }},
        {"makeFolder", [&] { system.makeFolder(year / "BACKUP"); }},
        {"rename", [&] { system.rename(program, year / "XUD-VOQV.OLD"); }},
        {"remove", [&] { system.remove(program); }},
        {"narrowName", [&] { narrowName(year / "PL_PLAN.XLSX"); }},
        {"run a program there", [&] { Process({program}); }},
        {"run one in that folder",
         [&] {
             Process({testChild(), {}, year});
         }},
    };
    for (const auto& [call, make] : calls) {
        EXPECT_THAT(make, tooLong()) << call;
    }
    EXPECT_TRUE(fs::exists(program));
}

TEST(LongPath, TheLongestThatWindowsTakesIsTaken) {
    const TempFolder temp;
    const Path at259 = folderOfLength(temp, 250) / "ABCDEFGH";
    realFileSystem().open(at259, OpenMode::create);
    EXPECT_EQ(realFileSystem().kindOf(at259), EntryKind::file);
    EXPECT_THAT([&] { realFileSystem().open(at259.native() + L"I", OpenMode::create); }, tooLong());

    const Path at248 = folderOfLength(temp, 240) / "ABCDEFG";
    realFileSystem().makeFolder(at248);
    EXPECT_EQ(realFileSystem().kindOf(at248), EntryKind::folder);
    EXPECT_THAT([&] { realFileSystem().makeFolder(at248.native() + L"H"); }, tooLong());
}

}  // namespace
}  // namespace xud
