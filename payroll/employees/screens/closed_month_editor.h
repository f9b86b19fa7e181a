#pragma once

#include <cstdint>

#include "platform/tables/table.h"

namespace xud {

/// The tables on which the closed-month editor works. Its caller keeps them open.
struct ClosedMonthTables {
    Table& months;            ///< PL_EMPLM
    const Table& parameters;  ///< PL_CODIG
    const Table& divisions;   ///< PL_DIVI
    const Table& branches;    ///< CN_SUCUR
};

/// Opens the modal screen that corrects the identity and employment data of one employee's row of
/// one month, and returns when it has closed. It changes no amount.
void editClosedMonth(const ClosedMonthTables& tables, std::int64_t code, int month, int year);

}  // namespace xud
