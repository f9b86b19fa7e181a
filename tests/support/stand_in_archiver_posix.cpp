#include "tests/support/stand_in_archiver.h"

#include "tests/support/outside_reader.h"

namespace xud {

StandInArchiver::StandInArchiver(const std::string& script)
    : searchPath_("PATH", searchPathLedBy(place_.path())) {
    place_.write("WINRAR.EXE",
                 "#!/bin/sh\n"
                 "printf '%s\\n' \"$(pwd -P)\" \"$@\" >\"$(dirname \"$0\")/call\"\n"
                 "archive=$2; [ \"$2\" != -V ] || archive=$3\n" +
                     script);
    permissions(place_.pathOf("WINRAR.EXE"), std::filesystem::perms::owner_all);
}

std::vector<std::string> StandInArchiver::call() const {
    return linesOf(place_.read("call"));
}

}  // namespace xud
