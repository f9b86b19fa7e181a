#include "payroll/monthly/balance_editor.h"

#include "payroll/monthly/month_rows.h"

namespace xud {
namespace {

using namespace record;

const Layout& editorLayout() {
    static const Layout declared(
        "PL_SAL_Y", {NUMERO, NOM_T_PLAN, TextField("NOMBRE", 35), SALDO_ANT, TIPO_PLAN, NRO});
    return declared;
}

Balances balancesIn(const Rows& rows) {
    Balances balances;
    for (const Row& row : rows) balances.emplace(row[NUMERO], row[SALDO_ANT]);
    return balances;
}

}  // namespace

BalanceEditor::BalanceEditor(Folder yearFolder, Waiting waiting)
    : folder_(std::move(yearFolder)),
      waiting_(std::move(waiting)),
      employees_(folder_, pl_emple::layout()) {
    rows_ = copyAs(editorLayout(), employees_.rows());
    numberRows(rows_);
    for (Row& row : rows_) {
        row.set(NOMBRE, trimmed(row[NOMBRE]));
        if (row[TIPO_PLAN] == 1) row.set(NOM_T_PLAN, "Permanente");
        if (row[TIPO_PLAN] == 2) row.set(NOM_T_PLAN, "Eventual");
    }
}

std::vector<std::int64_t> BalanceEditor::save(const Rows& edited) {
    const Balances shown = balancesIn(rows_);
    Balances changed = balancesIn(edited);
    std::erase_if(changed,
                  [&](const auto& typed) { return typed.second == shown.at(typed.first); });

    std::vector<std::int64_t> added;
    writeLocked(employees_, waiting_, [&] {
        employees_.updateAll([&](Row& employee) {
            if (!shown.contains(employee[NUMERO])) added.push_back(employee[NUMERO]);
            takeBalance(employee, changed);
        });
    });
    return added;
}

}  // namespace xud
