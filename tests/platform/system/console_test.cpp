#include "platform/system/console.h"

#include <gmock/gmock.h>

namespace xud {
namespace {

TEST(Console, SplitsACommandLineAsThePromptSplitsPaths) {
    const struct {
        std::string line;
        std::vector<std::string> words;
    } lines[] = {
        // A folder that ends in its separator, as the prompt's own commands take it.
        {R"(installer.exe "C:\Mis Datos\Nómina Año\XUD-VOQV\")",
         {"installer.exe", R"(C:\Mis Datos\Nómina Año\XUD-VOQV\)"}},
        {R"("C:\Nuevo\XUD-VOQV\installer.exe"  C:\XUD-VOQV\)",
         {R"(C:\Nuevo\XUD-VOQV\installer.exe)", R"(C:\XUD-VOQV\)"}},
        {R"(installer.exe "\\servidor\planillas\XUD-VOQV\" otra)",
         {"installer.exe", R"(\\servidor\planillas\XUD-VOQV\)", "otra"}},
        {R"(installer.exe C:\"Mis Datos"\XUD-VOQV)", {"installer.exe", R"(C:\Mis Datos\XUD-VOQV)"}},
        {"installer.exe\t\"\" ", {"installer.exe", ""}},
        {" installer.exe ", {"installer.exe"}},
        {"", {}},
    };
    for (const auto& [line, words] : lines) EXPECT_EQ(commandLineWords(line), words) << line;
}

}  // namespace
}  // namespace xud
