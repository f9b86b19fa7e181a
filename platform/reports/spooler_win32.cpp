#include <QPrinterInfo>

#include "platform/reports/spooler.h"

namespace xud::report {

bool dialogsHaveAPrinter() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

}  // namespace xud::report
