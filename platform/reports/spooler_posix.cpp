#include "platform/reports/spooler.h"

namespace xud::report {

bool promptHasAPrinter() {
    return true;
}

}  // namespace xud::report
