#pragma once

#include <cstdint>

#include "platform/tables/table.h"
#include "platform/workbook/workbook.h"

namespace xud {

/// One of the labour ministry's layouts of the monthly payroll.
struct MinistryLayout {
    const Layout& workTable;
    WorkbookLayout workbook;
    /// An employee's line: it has the fields of the work table and those of the workbook's columns.
    Row (*lineOf)(Row payroll) = nullptr;
    bool (*covers)(std::int64_t year) = nullptr;
    const char* otherYearText = nullptr;
};

const MinistryLayout& ministryLayoutBefore2018();
const MinistryLayout& ministryLayoutFrom2018();

/// Refills the work table, which is open exclusively, from the closed rows of a month of PL_EMPLM,
/// and returns the lines by line number. A month that is not closed leaves it empty.
Rows loadClosedMonth(const MinistryLayout& layout, const Table& months, std::int64_t month,
                     Table& workTable);

}  // namespace xud
