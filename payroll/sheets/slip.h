#pragma once

#include <string>
#include <vector>

#include "platform/tables/scratch.h"

namespace xud {

struct SlipLine {
    std::string item;
    std::string basis;  ///< The rate or the quantity behind the amount.
    Money amount;
};

struct SlipAccount {
    std::string heading;
    std::vector<SlipLine> lines;
    SlipLine result;
};

/// What a slip says, beside who the company and the employee are.
struct Slip {
    std::string period;
    SlipAccount left;
    SlipAccount right;
    Money payable;
    std::string remark;
};

/// Readies the working copy of the rows: `DOMICILIO` carries that amount in words, as far as it has
/// room, and `TNOMBRES` the name of the month.
void fillCarriers(Rows& rows, const DecimalField& amount, const std::string& monthName);

/// Of a month's row with its carriers filled; `rates` is the row of PL_CODIG.
Slip monthlySlipOf(const Row& row, const Row& rates);

/// "1 día", "30 días"
std::string counted(Decimal count, const std::string& one, const std::string& several);

}  // namespace xud
