#pragma once

#include <string>
#include <vector>

#include "tests/support/environment.h"
#include "tests/support/temp_folder.h"

namespace xud {

/// A shell script as WINRAR.EXE, at the head of the search path for as long as the object lives.
/// The script finds the archive's path in `$archive`.
class StandInArchiver {
public:
    explicit StandInArchiver(const std::string& script);

    /// The working folder and the arguments of the last call.
    std::vector<std::string> call() const;

private:
    TempFolder place_;
    ScopedVariable searchPath_;
};

}  // namespace xud
