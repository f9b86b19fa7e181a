#include "payroll/core/screens/rates_screen.h"

#include "payroll/core/screens/supervisor_dialog.h"
#include "payroll/core/tables.h"
#include "platform/forms/messages.h"

namespace xud {

using namespace pl_codig;

namespace {

/// The boxes of every group stand in one column.
ui::Form alignedForm(const std::vector<ui::Form::Line>& lines) {
    return ui::Form(lines, {360, 0});
}

}  // namespace

const RatesForm& labourRates() {
    static const RatesForm form{
        .name = "pl_man_alab",
        .caption = "MANTENIMIENTO DE PARAMETROS (APORTES LABORALES)",
        .greysMenu = true,
        .hasMinimumWage = true,
        .rates = {{"CUENTA INDIVIDUAL DE VEJEZ :", L_Cta_IV},
                  {"SEGURO DE ENVALIDEZ :", L_IMxRC},
                  {"COMISION AFP : ", L_Com_AFP},
                  {"PROVIVIENDA :", L_FONVI},
                  {"IVA  : ", L_IVA}},
        .solidarityRates = {{"APORTE SOLIDARIO DEL ASEGURADO (ASA) :", L_ASA},
                            {"APORTE NACIONAL SOLIDARIO (ANS)   (13,000.- Bs.) :", L_ANS13},
                            {"APORTE NACIONAL SOLIDARIO (ANS)   (25,000.- Bs.) :", L_ANS25},
                            {"APORTE NACIONAL SOLIDARIO (ANS)   (35,000.- Bs.) :", L_ANS35}},
    };
    return form;
}

const RatesForm& employerRates() {
    static const RatesForm form{
        .name = "pl_man_apat",
        .caption = "MANTENIMIENTO DE PARAMETROS (APORTES PATRONALES)",
        .greysMenu = false,
        .hasMinimumWage = false,
        .rates = {{"SEGURO DE ACCIDENTES POR RIESGO PROFESIONAL:", P_SAxRP},
                  {"PROVIVIENDA :", P_FONVI},
                  {"INFOCAL :", P_INFOCAL},
                  {"CNSS : ", P_CNSS}},
        .solidarityRates = {{"APORTE PATRONAL SOLIDARIO :", P_APS}},
    };
    return form;
}

RatesScreen::RatesScreen(PayrollWindow& payroll, const RatesForm& form)
    : Screen(form.name, form.caption, {.band = Band::none, .border = 0, .closeBox = true}),
      payroll_(payroll),
      greysMenu_(form.greysMenu) {
    const ui::Item heading = ui::title("MODIFIQUE LOS PARAMETROS QUE DESEE");
    setBody(ui::Column{
        form.hasMinimumWage ? ui::Column{heading, minimumWageGroups()} : heading,
        ui::Group("", rateLines(form.rates)),
        ui::Group("CONTRIBUCIONES AL SISTEMA INTEGRAL DE PENSIONES(SIP)",
                  rateLines(form.solidarityRates)),
    });
    setBand(ui::Row{ui::stretch, Cmd_Aceptar, Cmd_Cancelar});

    Cmd_Aceptar.onClick([this] { accept(); });
    Cmd_Cancelar.onClick([this] {
        finish({"Los Parámetros, NO FUERON MODIFICADOS ", "Parámetros ", Icon::information});
    });

    load();
    if (greysMenu_) payroll_.INPUT_();
    setEditable(PL_CLAVE(payroll_.context().install));
}

RatesScreen::~RatesScreen() {
    if (greysMenu_ || !saved_) payroll_.OUTPUT_();
}

ui::Item RatesScreen::minimumWageGroups() {
    FieldBox& wage = boxes_.emplace_back(SalMinNa, "999999999.99");
    seniorityBase_.emplace("SW_BANTIG",
                           Entries{"1 Minimo Nacional", "2 Minimo Nacional", "3 Minimo Nacional",
                                   "4 Minimo Nacional", "Basico"},
                           0, 3);
    return ui::Column{
        ui::Group("", alignedForm({{"SALARIO MINIMO NACIONAL :", ui::Row{wage, "Bs."}}})),
        ui::Group("Calculo Bono de Antiguedad", ui::Form{{"Sobre/", *seniorityBase_}}),
    };
}

ui::Item RatesScreen::rateLines(const std::vector<RatesForm::Rate>& rates) {
    std::vector<ui::Form::Line> lines;
    lines.reserve(rates.size());
    for (const auto& [caption, field] : rates) {
        lines.push_back({caption, ui::Row{boxes_.emplace_back(field, "99.99"), "%"}});
    }
    return alignedForm(lines);
}

void RatesScreen::load() {
    const Row stored = parameters_.stored();
    for (FieldBox& box : boxes_) box.setValue(stored[box.field]);
    if (seniorityBase_) seniorityBase_->setValue(static_cast<int>(stored[SW_BANTIG]));
}

void RatesScreen::setEditable(bool editable) {
    for (FieldBox& box : boxes_) box.setEnabled(editable);
    if (seniorityBase_) seniorityBase_->setEnabled(editable);
    enable(editable, {Cmd_Aceptar, Cmd_Cancelar});
}

void RatesScreen::accept() {
    const Message question{
        "ADVERTENCIA !!! Debe verificar los datos registrados o modificados (parte entera y "
        "parte decimal) \r\rDesea Continuar  ?",
        "Parámetros ", Icon::question};
    const bool saved = finishOnYes(question, [this] {
        parameters_.save([this](Row& row) {
            for (const FieldBox& box : boxes_) row.set(box.field, box.value());
            if (seniorityBase_ && seniorityBase_->value() != 0) {
                row.set(SW_BANTIG, seniorityBase_->value());
            }
        });
        saved_ = true;
    });
    if (!saved) boxes_.front().setFocus();
}

}  // namespace xud
