#pragma once

#include <cstdint>

#include "payroll/core/context.h"
#include "payroll/core/tables.h"
#include "payroll/employees/payroll_record.h"
#include "platform/tables/table.h"

namespace xud {

/// The tables that the employee list keeps open for the employee form.
struct RegisterTables {
    explicit RegisterTables(const Folder& folder)
        : statuses(folder, pl_ctrlm::layout()),
          employees(folder, pl_emple::layout()),
          divisions(folder, pl_divi::layout()),
          parameters(folder, pl_codig::layout()),
          branches(folder, cn_sucur::layout()) {}

    Table statuses;
    Table employees;
    Table divisions;
    Table parameters;
    Table branches;
};

enum class EditMode { add, modify, remove };

/// Opens the employee form, modal, and tells whether it has changed PL_EMPLE. Nothing can be
/// changed while no month is open. `code` means nothing when adding.
bool editEmployee(const Context& context, RegisterTables& tables, EditMode mode, std::int64_t code);

}  // namespace xud
