#include "payroll/exchange/ministry_layout.h"

#include "common/lock_retry.h"
#include "payroll/core/month_status.h"
#include "payroll/employees/payroll_record.h"

namespace xud {
namespace {

using namespace record;

/// No screen fills `DIAS`, and the ministry has no column for commissions or for fines: without
/// them, its columns would not add up to what was earned and paid.
Row asDeclared(Row payroll) {
    if (payroll[DIAS] == 0) payroll.set(DIAS, payroll[DIAS_X_MES]);
    payroll.set(BONO_OTROS, payroll[BONO_OTROS] + payroll[BONO_OTRO]);
    payroll.set(OTROSD, payroll[OTROSD] + payroll[OTROD]);
    return payroll;
}

}  // namespace

Rows loadClosedMonth(const MinistryLayout& layout, const Table& months, std::int64_t month,
                     Table& workTable) {
    Rows lines;
    months.scan([&](const Row& row) {
        if (row[NO_MES] == month && statusOf(row) == status::closed) {
            lines.push_back(layout.lineOf(asDeclared(row)));
        }
    });
    writeAlone(workTable, [&] {
        workTable.clear();
        workTable.append(lines);
    });
    sortBy(lines, {NRO});
    return lines;
}

}  // namespace xud
