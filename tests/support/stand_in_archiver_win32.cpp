#include "tests/support/stand_in_archiver.h"

#include "tests/support/stand_in_program.h"

namespace xud {

StandInArchiver::StandInArchiver(const ArchiverActs& acts)
    : searchPath_("PATH", searchPathLedBy(place_.path())) {
    std::string lines;
    for (const std::string& ending : acts.makes) lines += "make " + ending + '\n';
    if (acts.awaitsGo) lines += "await go\n";
    if (acts.killed) lines += "kill\n";
    place_.write("acts", lines + "exit " + std::to_string(acts.status) + '\n');
    std::filesystem::copy_file(standInProgram(), place_.pathOf("WINRAR.EXE"));
}

}  // namespace xud
