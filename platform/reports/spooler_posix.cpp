#include "platform/reports/spooler.h"

namespace xud::report {

bool dialogsHaveAPrinter() {
    return true;
}

}  // namespace xud::report
