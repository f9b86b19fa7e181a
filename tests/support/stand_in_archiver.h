#pragma once

#include <string>
#include <vector>

#include "tests/support/environment.h"
#include "tests/support/temp_folder.h"

namespace xud {

/// What the stand-in archiver does when it is called, in this order.
struct ArchiverActs {
    std::vector<std::string> makes;  ///< Empty files named by the archive and each ending.
    bool awaitsGo = false;  ///< Waits, 20 seconds at most, for a file "go" in its working folder.
    bool killed = false;    ///< Is killed, and does not end by itself.
    int status = 0;
};

/// A program as WINRAR.EXE, at the head of the search path for as long as the object lives.
class StandInArchiver {
public:
    explicit StandInArchiver(const ArchiverActs& acts);

    /// The working folder and the arguments of the last call.
    std::vector<std::string> call() const;

private:
    TempFolder place_;
    ScopedVariable searchPath_;
};

}  // namespace xud
