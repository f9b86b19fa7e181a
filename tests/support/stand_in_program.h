#pragma once

#include "platform/system/file_system.h"

namespace xud {

/// A program that runs for as many seconds as its one argument says, as sleep does.
Path sleeper();

/// On Windows, the program of tests/support/stand_in, which stands in for another one under its
/// name. It does what the file "acts" beside it says.
Path standInProgram();

}  // namespace xud
