#include "tests/launcher/screens/launcher_test.h"

namespace xud {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

using FarTree = LauncherTest;

TEST_F(FarTree, NamesAPayrollProgramThatWindowsCannotReachAsTooLong) {
    install.addCompany("Illimani", {2016});
    // The register and the scratch tables fit beside the launcher, but the path of the payroll
    // program has more than the 259 characters that Windows takes.
    const Path drive = install.root().path().parent_path();
    const Path far = drive / std::wstring(231 - drive.native().size() - 1, L'x');
    fs::create_directory(far);
    fs::rename(install.root().path(), far / InstallTree::rootName);

    start(Folder(far / InstallTree::rootName));
    clerk.type("\n\n");
    EXPECT_THAT(clerk.dismiss().text,
                HasSubstr("XUD-VOQV.EXE: la ruta es demasiado larga, pues tiene 267 caracteres"));
    EXPECT_EQ(clerk.screen(), "MAIN1P");
}

}  // namespace
}  // namespace xud
