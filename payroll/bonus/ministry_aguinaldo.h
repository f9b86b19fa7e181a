#pragma once

#include "platform/workbook/workbook.h"

namespace xud {

/// The labour ministry's layout of the aguinaldo, "OVTPLA-A01".
const WorkbookLayout& ministryAguinaldoLayout();

/// The rows of PL_PLANAG as that layout takes them, in the order of printing.
Rows ministryAguinaldoRows(const Rows& bonuses);

}  // namespace xud
