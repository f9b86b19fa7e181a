#include "platform/system/process.h"
#include "tests/support/stand_in_program.h"

namespace xud {

Path sleeper() {
    return standInProgram();  // with no acts beside it
}

Path standInProgram() {
    return ownProgram().replace_filename("stand_in.exe");
}

}  // namespace xud
