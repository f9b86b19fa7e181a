#include "tests/launcher/screens/launcher_test.h"

namespace xud {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

using FarTree = LauncherTest;

TEST_F(FarTree, NamesThePathsThatWindowsCannotReachAsTooLong) {
    install.addCompany("Illimani", {2016});
    install.bmp().make().write("panta_600_997.jpg", "a picture");
    // The register and the scratch tables fit beside the launcher at either depth, but the path of
    // the payroll program has more than the 259 characters that Windows takes, and at the deeper
    // one that of a picture too, which is told once, at the start.
    const struct {
        std::size_t root;
        std::string atStart;
        std::string payroll;
    } depths[] = {
        {236, "", "263 caracteres"},
        {240, R"(\bmp\panta_600_997.jpg: la ruta es demasiado larga, pues tiene 262 caracteres)",
         "267 caracteres"},
    };
    const Path drive = install.root().path().parent_path();
    Path root = install.root().path();
    for (const auto& [length, atStart, payroll] : depths) {
        const Path far = drive / std::wstring(length - drive.native().size() - 10, L'x');
        fs::create_directory(far);
        fs::rename(root, far / InstallTree::rootName);
        root = far / InstallTree::rootName;

        start(Folder(root));
        if (!atStart.empty()) {
            EXPECT_THAT(clerk.dismiss().text, HasSubstr(atStart));
        }
        clerk.type("\n\n");
        EXPECT_THAT(clerk.dismiss().text,
                    HasSubstr("XUD-VOQV.EXE: la ruta es demasiado larga, pues tiene " + payroll));
        EXPECT_EQ(clerk.screen(), "MAIN1P");
        clerk.click("Command3");
        clerk.waitUntil([this] { return !running; });
    }
}

}  // namespace
}  // namespace xud
