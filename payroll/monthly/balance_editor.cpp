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
        filled_.fill(row, row);
    }
}

BalanceSave BalanceEditor::save(const Rows& edited) {
    std::unordered_map<std::int64_t, const Row*> typed;
    for (const Row& row : edited) typed.emplace(row[NUMERO], &row);

    BalanceSave saved;
    writeLocked(employees_, waiting_, [&] {
        Balances changed;
        for (const Row& employee : employees_.rows()) {
            const FilledRow* filled = filled_.find(employee[NUMERO]);
            const auto entered = typed.find(employee[NUMERO]);
            if (!filled || entered == typed.end()) {
                saved.added.push_back(employee[NUMERO]);
                continue;
            }
            const FilledRow::Save save = filled->against(employee, *entered->second);
            if (!save.mayStore()) saved.storedMeanwhile.push_back(employee);
            if (save.typed[SALDO_ANT] != employee[SALDO_ANT]) {
                changed.emplace(employee[NUMERO], save.typed[SALDO_ANT]);
            }
        }
        if (!saved.storedMeanwhile.empty() || changed.empty()) return;
        employees_.updateAll([&](Row& employee) { takeBalance(employee, changed); });
    });
    return saved;
}

void BalanceEditor::showStored(Rows& edited, const Rows& stored) {
    std::unordered_map<std::int64_t, const Row*> now;
    for (const Row& employee : stored) now.emplace(employee[NUMERO], &employee);
    for (Row& row : edited) {
        const auto found = now.find(row[NUMERO]);
        if (found == now.end()) continue;
        row.set(SALDO_ANT, (*found->second)[SALDO_ANT]);
        filled_.fill(*found->second, row);
    }
}

}  // namespace xud
