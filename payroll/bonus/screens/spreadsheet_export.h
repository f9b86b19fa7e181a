#pragma once

#include "platform/values/message.h"
#include "platform/workbook/workbook.h"

namespace xud {

inline Message spreadsheetRefusal(std::string text) {
    return {std::move(text), "Exportar a EXCEL", Icon::stop};
}

/// Opens the rows as a new, unsaved workbook in the spreadsheet application, behind the wait
/// windows, and tells the user how it went. Any failure but a missing application is thrown.
void exportToSpreadsheet(const WorkbookLayout& layout, const Rows& rows);

}  // namespace xud
