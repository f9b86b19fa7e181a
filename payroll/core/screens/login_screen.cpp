#include "payroll/core/screens/login_screen.h"

#include "common/screens/settings.h"
#include "payroll/core/users.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"

namespace xud {
namespace {

Frame backdrop() {
    return {.band = Band::none, .border = 1, .picture = "panta_abc_637.bmp", .titleBar = false};
}

bool lastKeyMovesOn() {
    const int key = Application::instance().lastKey();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab ||
           key == Qt::Key_Up || key == Qt::Key_Down;
}

}  // namespace

LoginScreen::LoginScreen(PayrollWindow& payroll, Date workingDate)
    : Screen("CN_PWYTC2", "Acceso al Sistema ", backdrop()), payroll_(payroll) {
    payroll_.INPUT_();
    const std::vector<int> widths{112, 0};
    const ui::Form day(
        {{"Fecha :", txtFecha}, {"Tipo de Cambio :", txttasa}, {"Indice UFV :", TxtUFV}}, widths);
    const ui::Form user({{"Usuario :", txtusuario}, {"Contraseña :", txtclave}}, widths);
    const ui::Item hint = ui::hint("Si no cuenta con  datos de  T/C y UFV,  registre cero(0)");
    const ui::Column groups{
        ui::Group("", ui::Column{day, hint}),
        ui::Group("Introduzca usuario y contraseña para acceder", user),
    };
    setBody(ui::Column{
        ui::title("Ostavel  \"QIZ - VOQ\"     MÓDULO PLANILLA DE SUELDOS"),
        ui::Row{padlock_, groups},
    });
    setBand(ui::Row{ui::stretch, CMD_ACEPTAR, CMD_CANCELAR});

    txtFecha.setToolTip("Fecha del comprobante");
    txtFecha.setValue(workingDate);
    lookUpValues();

    txtFecha.onLeave([this] {
        if (!passes({dateInFiscalYear()})) return false;
        lookUpValues();
        return true;
    });
    txtusuario.onLeave(lastKeyMovesOn);
    CMD_ACEPTAR.onClick([this] { accept(); });
    CMD_CANCELAR.onClick([this] {
        finish();
        payroll_.SALIR();
    });
    CMD_CANCELAR.skipLeaveChecks();
}

Check LoginScreen::dateInFiscalYear() const {
    return {!context_.year.contains(txtFecha.value()),
            {context_.year.outsideText(), "Fecha del Comprobante", Icon::stop}};
}

void LoginScreen::lookUpValues() {
    txttasa.setValue(dailyValues_.exchangeRate(txtFecha.value()));
    TxtUFV.setValue(dailyValues_.ufv(txtFecha.value()));
    filled_ = dailyValues_.filled(txtFecha.value(), typedValues());
}

void LoginScreen::accept() {
    if (!passes({
            dateInFiscalYear(),
            {txtusuario.isBlank(), {"Ingrese el Nombre del Usuario ", "Usuario"}, &txtusuario},
            {txtclave.isBlank(), {"Ingrese la Clave ", "Clave"}, &txtclave},
        })) {
        return;
    }
    if (!isRegistered(users_, txtusuario.value())) {
        refuse("        El usuario no esta registrado                 ");
    } else if (const auto user = authenticate(users_, txtusuario.value(), txtclave.value())) {
        admit(*user);
    } else {
        refuse("        Contraseña incorrecta                 ");
    }
}

void LoginScreen::refuse(const char* text) {
    tell({text, "Error", Icon::information});
    txtusuario.setValue("");
    txtclave.setValue("");
    txtusuario.setFocus();
}

void LoginScreen::admit(const Row& user) {
    using namespace cn_opcio;
    DayValues typed = typedValues();
    if (const SaveRefusal refused = dailyValues_.record(typed, filled_.value(), waitForOtherUser)) {
        lookUpValues();
        txttasa.setValue(typed.exchangeRate);
        TxtUFV.setValue(typed.ufv);
        return tell(refused->message);
    }
    for (const Row& right : rightsOf(user, options_)) {
        payroll_.setBarAvailable(trimmed(right[nom_bar]), static_cast<int>(right[no_bar]),
                                 right[UNO_CERO] == 1);
    }
    payroll_.setCaption(context_.empresa_ + "     GESTION: " + context_.gestion_ + "  (" +
                        context_.year.span(" AL ") + ")");
    finish();
    payroll_.OUTPUT_();
}

}  // namespace xud
