#pragma once

#include "platform/tables/table.h"

namespace xud {

/// The payroll parameters, held for editing: while this lives nobody else can open PL_CODIG.
class ParameterEdit {
public:
    /// Throws when the table is in use. An empty table gets its row, all zeros.
    explicit ParameterEdit(const Folder& yearFolder);

    Row stored() const { return table_.first().value(); }
    void save(const RowChange& change);

private:
    Table table_;
};

}  // namespace xud
