#include "platform/system/process.h"

#include "tests/support/error_matchers.h"
#include "tests/support/outside_reader.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_child.h"

namespace xud {
namespace {

TEST(Process, GetsItsArgumentsAsTheyStandAndItsFolder) {
    const TempFolder temp;
    const Folder folder = temp.sub("Año 2024").make();
    const std::vector<std::string> arguments = {"two words", "",           "say \"hi\"", "a b\\",
                                                "\\\\\"",    "$HOME;%OS%", "& exit"};
    EXPECT_EQ(Process({testChild(), arguments, folder.path()}).wait(), 7);
    EXPECT_EQ(linesOf(folder.read("ARGUMENTS")), arguments);
}

TEST(Process, RunsUntilItIsKilledOrAskedToEnd) {
    for (const auto end : {&Process::kill, &Process::askToEnd}) {
        Process child({testChild(), {"wait"}});
        EXPECT_FALSE(child.status());
        (child.*end)();
        EXPECT_GT(child.wait(), 128);
        EXPECT_EQ(child.status(), child.wait());
    }
}

TEST(Process, AMissingProgramIsAnError) {
    const TempFolder folder;
    EXPECT_THAT([&] { Process({folder.pathOf("NONE.EXE")}); },
                failsWith(Error::Kind::missing, "NONE.EXE"));
}

TEST(Process, AProgramIsNeverFoundInTheWorkingFolder) {
    const TempFolder folder;
    Folder(testChild().parent_path()).copyAs(toText(testChild().filename()), folder, "PLANTED.EXE");
    const Path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    EXPECT_FALSE(findProgram("PLANTED.EXE"));
    std::filesystem::current_path(before);
    EXPECT_TRUE(findProgram("sh") || findProgram("cmd"));
}

}  // namespace
}  // namespace xud
