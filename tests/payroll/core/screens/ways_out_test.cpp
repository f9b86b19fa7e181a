#include "payroll/core/screens/login_screen.h"
#include "tests/support/payroll/payroll_screen_test.h"

namespace xud {
namespace {

/// A screen with a box that holds what is no value and has the focus, and a way out of it.
struct WayOut {
    std::string screen;
    std::string box;
    std::string typed;  ///< Into the box, which says why it is no value; nothing leaves it empty.
    std::string button;
    std::string key;
    std::string then;  ///< The screen in front once it is left.
};

class WaysOut : public PayrollScreenTest {
protected:
    WaysOut() { company.openMonth(3); }

    void openScreen(const WayOut& way) {
        if (way.screen == "CN_PWYTC2") {
            clerk.act([this] {
                Screen::open(std::make_unique<LoginScreen>(*window, Date(2024, 5, 10)));
            });
        } else if (way.screen == "pl_abc_empm") {
            open("pl_m_emp");
            clerk.press("Alt+A");
        } else {
            open(way.screen);
        }
        ASSERT_EQ(clerk.screen(), way.screen);
    }

    void holdNoValue(const WayOut& way) {
        if (way.typed.empty()) {
            clerk.look([&] { Clerk::find(way.box).setFocus(); });
        } else {
            clerk.fill(way.box, way.typed);  // typed full, it tries to move on
            clerk.dismiss();
        }
        ASSERT_EQ(clerk.focus(), way.box);
    }
};

TEST_F(WaysOut, AWayOutLeavesWhateverABoxHolds) {
    const WayOut ways[] = {
        {"pl_abc_empm", "TxtFe_Nac", "31022024", "Cmd_nOk", "Alt+C", "pl_m_emp"},
        {"pl_pplanilla", "TxtFe_Pago", "00032024", "CMD_Cancelar", "Alt+C", ""},
        {"pl_planilla", "cmb_mes_pla", "", "Cmd_Salir", "Alt+S", ""},
        {"pl_papeleta", "cmb_mes_pla", "", "Cmd_Salir", "Alt+S", ""},
        {"pl_planillaag", "Cmb_Tipo_AG", "", "Cmd_Salir", "Alt+S", ""},
        {"pl_papeletaag", "Cmb_Tipo_AG", "", "Cmd_Salir", "Alt+S", ""},
        // The login greys the menu, and its way out ends the run.
        {"CN_PWYTC2", "txtFecha", "31022024", "CMD_CANCELAR", "Alt+C", ""},
        {"CN_PWYTC2", "txtFecha", "01052023", "CMD_CANCELAR", "Alt+C", ""},  // outside the year
    };
    for (const WayOut& way : ways) {
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(way.screen + ' ' + way.typed + (byKey ? " by key" : " by click"));
            openScreen(way);
            holdNoValue(way);
            byKey ? clerk.press(way.key) : clerk.click(way.button);
            EXPECT_EQ(clerk.screen(), way.then);  // and no message in front
            clerk.closeEverything();
        }
    }
}

}  // namespace
}  // namespace xud
