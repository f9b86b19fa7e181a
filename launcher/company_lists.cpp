/*
 * Makes the launcher's lists from copies of register rows; `companiesNamed` can find a code only
 * because `companyList` has already put it in front of the name in EMPRESA.
 */
#include "launcher/company_lists.h"

#include "launcher/company_register.h"
#include "platform/values/text.h"

namespace xud {

using namespace empresas;

namespace {

bool holds(const std::string& text, const std::string& part) {
    // A blank part is found at position 0, so a blank search keeps the whole list.
    return upper(text).find(upper(trimmed(part))) != std::string::npos;
}

Row markerRow(int startYear, const char* marker) {
    return rowOf(recordLayout(), {{SDIR2, std::to_string(startYear)}, {GESTION, marker}});
}

}  // namespace

Rows companyList(Rows titleRows) {
    for (Row& row : titleRows) {
        row.set(EMPRESA, trimmed(row[COD_EMP]) + "  " + trimmed(row[EMPRESA]));
    }
    sortBy(titleRows, {COD_EMP});
    return titleRows;
}

Rows companiesNamed(Rows list, const std::string& text) {
    std::erase_if(list, [&](const Row& row) { return !holds(row[EMPRESA], text); });
    return list;
}

Rows companiesWithNit(Rows list, const std::string& digits) {
    std::erase_if(list,
                  [&](const Row& row) { return !holds(std::to_string(row[NO_RUC]), digits); });
    return list;
}

// Only the two ends are looked at, so the years must come in rising order: 2015 and 2016 give 2017
// SIGU, 2016, 2015, 2014 ANTE.
Rows yearsToChooseFrom(const Rows& years) {
    if (years.empty()) return {};
    Rows list = {markerRow(startYearOf(years.back()) + 1, yearAfter)};
    list.insert(list.end(), years.rbegin(), years.rend());
    list.push_back(markerRow(startYearOf(years.front()) - 1, yearBefore));
    return list;
}

}  // namespace xud
