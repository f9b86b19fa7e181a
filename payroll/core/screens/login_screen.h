#pragma once

#include <optional>

#include "common/passwords.h"
#include "payroll/core/screens/payroll_window.h"
#include "payroll/core/tables.h"
#include "payroll/core/working_day.h"
#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"

namespace xud {

/// Not a `MenuScreen`: of all the ways in which it can end, only a good password ungreys the menu.
class LoginScreen : public Screen {
public:
    LoginScreen(PayrollWindow& payroll, Date workingDate);

private:
    Check dateInFiscalYear() const;
    void lookUpValues();
    DayValues typedValues() const { return {txttasa.value(), TxtUFV.value()}; }
    void accept();
    void refuse(const char* text);
    void admit(const Row& user);

    PayrollWindow& payroll_;
    const Context& context_ = payroll_.context();
    DailyValues dailyValues_{context_.folder};
    /// What the boxes of the exchange rate and the UFV were last filled with.
    std::optional<FilledDay> filled_;
    Table users_{context_.folder, usuarios::layout()};
    Table options_{context_.folder, cn_opcio::layout()};

    Picture padlock_{"Image1", "candado_llave_116.bmp", 116};
    DateBox txtFecha{"txtFecha"};
    NumberBox txttasa{"txttasa", "99.99"};
    NumberBox TxtUFV{"TxtUFV", "99.999999"};
    TextBox txtusuario{"txtusuario", usuarios::usuario.width()};
    TextBox txtclave{"txtclave", longestPassword, TextBox::Kind::password};
    Button CMD_ACEPTAR{"CMD_ACEPTAR", "&Aceptar", "voq_5ok_24a.bmp", "Aceptar"};
    Button CMD_CANCELAR{"CMD_CANCELAR", "&Cancelar", "voq_5cancel_24a.bmp", "Cancelar"};
};

}  // namespace xud
