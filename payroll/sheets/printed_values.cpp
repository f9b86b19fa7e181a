#include "payroll/sheets/printed_values.h"

#include "payroll/employees/payroll_record.h"
#include "platform/values/text.h"

namespace xud {

using namespace record;

std::string documentOf(const Row& row) {
    std::string number = trimmed(row[CNTDOCIDEN]);
    if (number.empty() && row[CI] != 0) number = std::to_string(row[CI]);
    return trimmed(number + ' ' + row[LUG_EXP]);
}

std::string movementsOf(const Row& row) {
    std::string lines;
    for (const auto& [letter, date] : {std::pair("I ", row[FECHA]), {"R ", row[FE_RETIRO]}}) {
        if (date.isEmpty() || date.year() != row[ANIO] || date.month() != row[NO_MES]) continue;
        if (!lines.empty()) lines += '\n';
        lines += letter + date.toString();
    }
    return lines;
}

Money deducted(const Row& row, const DecimalField& contribution) {
    return row[AFP].isZero() ? 0 : row[contribution];
}

Money pensionContributionsOf(const Row& row) {
    return row[AFP] - deducted(row, ANS_BS);
}

Money otherPayOf(const Row& row) {
    return row[GANADO] -
           (row[BASICO] + row[ANTIGUEDAD] + row[IMP_HRS_X] + row[BONO_OTRO] + row[IMP_DOMING]);
}

Money otherDeductionsOf(const Row& row) {
    return row[DESCUENTOS] - (row[AFP] + row[IVA] + row[OTROD]);
}

}  // namespace xud
