#include "payroll/sheets/screens/period_choice.h"

#include <algorithm>

#include "common/fiscal_year.h"
#include "payroll/employees/payroll_record.h"
#include "platform/forms/messages.h"
#include "platform/values/text.h"

namespace xud {

const Periods& months() {
    static const Periods periods{
        .listName = "cmb_mes_pla",
        .numberBoxName = "TxtNo_Mes",
        .nameBoxName = "TxtNom_Mes",
        .entries = monthNames(),
        .table = pl_emplm::layout(),
        .filterOf = [](int month) { return where(record::NO_MES, month); },
        .noneChosen = {"Seleccione el mes para la impresion ", "Mes", Icon::information},
        .noRows = {"NO FUE PROCESADO EL MES ", "Planilla no Procesada"},
    };
    return periods;
}

PeriodChoice::PeriodChoice(const Periods& periods, const Table& table)
    : list(periods.listName, periods.entries),
      number(periods.numberBoxName, NumberFormat("99").blankWhenZero()),
      name(periods.nameBoxName, 0),
      periods_(periods),
      table_(table) {
    const std::size_t longest = lengthOf(std::ranges::max(periods.entries, {}, lengthOf));
    name.setColumns(static_cast<int>(longest) + 5);
    for (LineEdit* box : std::initializer_list<LineEdit*>{&number, &name, &year}) {
        box->setDisplayOnly();
    }
}

void PeriodChoice::loadInto(Rows& rows, Action loaded) {
    list.onChoice([this, &rows, loaded = std::move(loaded)] {
        if (list.isEmpty()) {
            tell(periods_.noneChosen);
            return true;
        }
        rows.clear();  // or a read that fails would leave another period's rows under this name
        rows = table_.rows(periods_.filterOf(list.value()));
        rows.empty() ? tell(periods_.noRows) : loaded();
        return true;
    });
}

void PeriodChoice::show(const Row& first) {
    number.setValue(list.value());
    name.setValue(chosenName());
    year.setValue(first[record::ANIO]);
    paid.setValue(first[record::FE_PAGO]);
}

std::string PeriodChoice::chosenName() const {
    return upper(list.entry());
}

ui::Item PeriodChoice::boxes(const std::string& paidLabel) {
    return ui::Row{number, name, "/", year, "   " + paidLabel, paid};
}

}  // namespace xud
