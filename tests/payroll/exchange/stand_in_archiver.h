#pragma once

#include <cstdlib>

#include "tests/support/outside_reader.h"
#include "tests/support/temp_folder.h"

namespace xud {

/// A shell script as WINRAR.EXE, at the head of the search path for as long as the object lives.
/// The script finds the archive's path in `$archive`.
class StandInArchiver {
public:
    explicit StandInArchiver(const std::string& script) : searchPath_(std::getenv("PATH")) {
        place_.write("WINRAR.EXE",
                     "#!/bin/sh\n"
                     "printf '%s\\n' \"$(pwd -P)\" \"$@\" >\"$(dirname \"$0\")/call\"\n"
                     "archive=$2; [ \"$2\" != -V ] || archive=$3\n" +
                         script);
        permissions(place_.pathOf("WINRAR.EXE"), std::filesystem::perms::owner_all);
        setenv("PATH", (toText(place_.path()) + ':' + searchPath_).c_str(), 1);
    }
    ~StandInArchiver() { setenv("PATH", searchPath_.c_str(), 1); }

    /// The working folder and the arguments of the last call.
    std::vector<std::string> call() const { return linesOf(place_.read("call")); }

private:
    TempFolder place_;
    std::string searchPath_;
};

}  // namespace xud
