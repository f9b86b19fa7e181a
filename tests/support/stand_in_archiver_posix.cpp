#include "tests/support/stand_in_archiver.h"

namespace xud {

StandInArchiver::StandInArchiver(const ArchiverActs& acts)
    : searchPath_("PATH", searchPathLedBy(place_.path())) {
    std::string script =
        "#!/bin/sh\n"
        "printf '%s\\n' \"$(pwd -P)\" \"$@\" >\"$(dirname \"$0\")/call\"\n"
        "archive=$2; [ \"$2\" != -V ] || archive=$3\n";
    for (const std::string& ending : acts.makes) script += "touch \"$archive" + ending + "\"\n";
    if (acts.awaitsGo) script += "timeout 20 sh -c 'until [ -e go ]; do sleep 0.02; done'\n";
    if (acts.killed) script += "kill -9 $$\n";
    place_.write("WINRAR.EXE", script + "exit " + std::to_string(acts.status) + '\n');
    permissions(place_.pathOf("WINRAR.EXE"), std::filesystem::perms::owner_all);
}

}  // namespace xud
