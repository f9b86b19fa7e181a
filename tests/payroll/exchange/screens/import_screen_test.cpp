#include "payroll/employees/payroll_record.h"
#include "tests/support/payroll/payroll_screen_test.h"

namespace xud {
namespace {

using ::testing::HasSubstr;

using ImportDialog = PayrollScreenTest;

TEST_F(ImportDialog, AsksThenRefusesInOrderThenImports) {
    const TempFolder source;
    const std::string typed = toText(source.path());
    const auto refusal = [&] {
        clerk.press("Alt+I");
        clerk.answer(Answer::yes);
        Message message = clerk.dismiss();
        EXPECT_EQ(clerk.focus(), "TxtRuta");
        return message;
    };
    open("pl_ddos");
    clerk.type("x");
    clerk.press("Alt+E");
    clerk.pick(std::nullopt);
    EXPECT_EQ(refusal(), (Message{"INGRESE LA RUTA DEL SISTEMA ANTERIOR ", "NO EXISTE DATO"}));

    clerk.press("Alt+E");
    clerk.pick(company.folder());
    EXPECT_THAT(refusal().text, HasSubstr("MISMA GESTION"));

    clerk.fill("TxtRuta", ' ' + typed);
    EXPECT_THAT(refusal().text, HasSubstr("(Versión Windows) EN LA RUTA ( " + typed + " )"));

    Table::create(source, pl_emple::layout(), {employee(7)});
    clerk.click("CmdImportar");
    EXPECT_EQ(clerk.answer(Answer::no).icon, Icon::question);
    EXPECT_EQ(clerk.focus(), "TxtRuta");
    EXPECT_TRUE(company.rows(pl_emple::layout()).empty());

    clerk.click("CmdImportar");
    clerk.answer(Answer::yes);
    EXPECT_EQ(clerk.dismiss(), (Message{"COPIA CONCLUIDA ", "COPIA DE DATOS"}));
    EXPECT_TRUE(isAtMenu());
    EXPECT_EQ(company.rows(pl_emple::layout()), Rows{employee(7)});
}

}  // namespace
}  // namespace xud
