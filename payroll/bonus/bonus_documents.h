#pragma once

#include <string>
#include <vector>

#include "payroll/sheets/slip.h"
#include "platform/tables/table.h"

// What the sheet and the slips of the aguinaldo say.

namespace xud {

/// The number of a type is its place, from 1. It changes the titles, and no amount.
const std::vector<std::string>& bonusTypes();

std::string TITULO_AGUINALDO_1_Y_2(int type, std::int64_t year);
std::string TIT_PAPEL_AG(int type);

/// Of a row of PL_PLANAG with its carriers filled.
Slip bonusSlipOf(const Row& row);

/// In every row of PL_PLANAG, which is open exclusively. The slips take it from there.
void storePaymentDate(Table& bonus, Date paid);

}  // namespace xud
