/*
 * Keeps the parameter table open for this object alone and makes sure that it has a first row, on
 * which `stored` and `save` rely.
 */
#include "payroll/core/parameters.h"

#include "common/lock_retry.h"
#include "payroll/core/tables.h"

namespace xud {

ParameterEdit::ParameterEdit(const Folder& yearFolder)
    : table_(yearFolder, pl_codig::layout(), Access::exclusive) {
    if (table_.first()) return;
    Row zeros(pl_codig::layout());
    zeros.clear(pl_codig::layout().fields());
    writeAlone(table_, [&] { table_.append(zeros); });
}

void ParameterEdit::save(const RowChange& change) {
    // Without a filter the change goes to the first row, the same one that `stored` reads.
    writeAlone(table_, [&] { table_.updateFirst({}, change); });
}

}  // namespace xud
