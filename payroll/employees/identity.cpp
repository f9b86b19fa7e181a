#include "payroll/employees/identity.h"

#include "payroll/employees/payroll_record.h"

namespace xud {

using namespace record;

void fillIdentityDocument(Row& employee) {
    constexpr std::int64_t widestCi = 999'999'999'999;
    const std::int64_t number = leadingNumber(employee[CNTDOCIDEN]);
    if (number != 0 && number <= widestCi) employee.set(CI, number);

    const std::string type = trimmed(employee[TDOCIDEN]);
    if (!type.empty()) employee.set(TIPO_DOC, type);
    if (type == "CI") employee.set(NO_TIPODOC, 1);
    if (type == "PASAPORTE") employee.set(NO_TIPODOC, 3);
}

void splitGivenNames(Row& employee) {
    const std::string names = trimmed(employee[NOMBRES]);
    const std::size_t blank = std::min(names.find(' '), names.size());
    employee.set(PRIMER_NOM, names.substr(0, blank));
    employee.set(NOMBRES, trimmed(names.substr(blank)));
}

}  // namespace xud
