#include "payroll/sheets/sheet_rows.h"

#include <map>

#include "payroll/employees/identity.h"
#include "payroll/employees/payroll_record.h"
#include "platform/tables/table.h"
#include "platform/values/text.h"

namespace xud {

using namespace record;

void sortForSheet(Rows& rows) {
    sortBy(rows, {NO_ORDEN, CATEGORIA});
}

void keepFund(Rows& rows, const PensionFund& fund) {
    std::erase_if(rows, where(NO_AFP, fund.otherFund));
    for (Row& row : rows) splitGivenNames(row);
}

std::vector<std::pair<std::string, Rows>> splitByDivision(Rows rows) {
    std::vector<std::pair<std::string, Rows>> divisions;
    // Not by code: correcting a closed month changes a row's code, but not its name or its order.
    std::map<std::pair<std::int64_t, std::string>, std::size_t> places;
    for (Row& row : rows) {
        const std::string name = trimmed(row[NOM_DIVI]);
        const auto [place, isNew] = places.try_emplace({row[NO_ORDEN], name}, divisions.size());
        if (isNew) divisions.emplace_back(name.empty() ? "SIN DIVISIÓN" : name, Rows{});
        divisions[place->second].second.push_back(std::move(row));
    }
    return divisions;
}

}  // namespace xud
