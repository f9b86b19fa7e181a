#include <QPrinterInfo>

#include "platform/reports/spooler.h"

namespace xud::report {

bool promptHasAPrinter() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

}  // namespace xud::report
