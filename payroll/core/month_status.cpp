/*
 * Brings the status of a row to one form before comparing it, so that "p " and "P" both count as
 * open.
 */
#include "payroll/core/month_status.h"

#include "payroll/core/tables.h"

namespace xud {

std::string statusOf(const Row& row) {
    return upper(trimmedView(row[pl_ctrlm::PROCESADO]));
}

RowFilter withStatus(const char* wanted) {
    // The filter keeps its own copy of the text, so it can outlive the caller's pointer.
    return [wanted = std::string(wanted)](const Row& row) { return statusOf(row) == wanted; };
}

std::optional<Row> openMonthOf(const Table& pl_ctrlm) {
    return pl_ctrlm.first(withStatus(status::open));
}

}  // namespace xud
