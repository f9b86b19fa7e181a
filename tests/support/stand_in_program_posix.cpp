#include "platform/system/process.h"
#include "tests/support/stand_in_program.h"

namespace xud {

Path sleeper() {
    return findProgram("sleep").value();
}

}  // namespace xud
