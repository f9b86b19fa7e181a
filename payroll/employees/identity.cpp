/*
 * Derives the older identity fields from the newer ones and splits the given names.
 */
#include "payroll/employees/identity.h"

#include "payroll/employees/payroll_record.h"

namespace xud {

using namespace record;

std::int64_t identityNumberOf(const Row& employee) {
    constexpr std::int64_t widestCi = 999'999'999'999;
    const std::int64_t number = leadingNumber(employee[CNTDOCIDEN]);
    // 0 stands for no usable number. "4567890-1B" gives 4567890, while a number of 13 digits
    // exceeds the width of CI, whose own value then stands.
    return number != 0 && number <= widestCi ? number : employee[CI];
}

void fillIdentityDocument(Row& employee) {
    employee.set(CI, identityNumberOf(employee));

    const std::string type = trimmed(employee[TDOCIDEN]);
    if (!type.empty()) employee.set(TIPO_DOC, type);
    if (type == "CI") employee.set(NO_TIPODOC, 1);
    if (type == "PASAPORTE") employee.set(NO_TIPODOC, 3);
}

void splitGivenNames(Row& employee) {
    const std::string names = trimmed(employee[NOMBRES]);
    // Without a blank the whole text is the first name and NOMBRES becomes empty. "Ana María Luz"
    // gives "Ana" and "María Luz".
    const std::size_t blank = std::min(names.find(' '), names.size());
    employee.set(PRIMER_NOM, names.substr(0, blank));
    employee.set(NOMBRES, trimmed(names.substr(blank)));
}

}  // namespace xud
