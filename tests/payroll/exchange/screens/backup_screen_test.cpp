#include "payroll/core/tables.h"
#include "tests/support/pattern_matchers.h"
#include "tests/support/payroll/payroll_screen_test.h"
#include "tests/support/stand_in_archiver.h"

namespace xud {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

class BackupDialog : public PayrollScreenTest {
protected:
    bool hasEnded() const {
        return clerk.look([&] { return window->exitStatus() == 0; });
    }

    const Folder folder = company.folder();
    const Folder usual = folder.sub("BACKUP");
};

TEST_F(BackupDialog, CopiesIntoTheDefaultFolderAndGivesTheMenuBack) {
    open("cn_backn");
    EXPECT_THAT(clerk.text("TxtArchivo"), MatchesPattern("PL_012401_[0-9]{6}_[0-9]{6}\\.ZIP"));
    EXPECT_FALSE(clerk.isVisible("CmdExaminar"));
    clerk.click("CmdCopiar");

    const std::string name = toText(toPath(usual.files().at(0)).stem());
    EXPECT_EQ(clerk.dismiss(), (Message{"COPIA CONCLUIDA  \n\nFue guardado en  :  " +
                                            usual.toString() + "\n\nEl Archivo       :  " + name,
                                        "Copia de Respaldo", Icon::information}));
    EXPECT_TRUE(isAtMenu());
    EXPECT_FALSE(hasEnded());
}

TEST_F(BackupDialog, AChosenFolderMustBePickedAndExist) {
    const TempFolder chosen;
    open("cn_backs");
    clerk.choose("OPG_BACKUP", 2);
    clerk.press("Alt+E");
    clerk.pick(chosen);
    clerk.choose("OPG_BACKUP", 1);
    clerk.choose("OPG_BACKUP", 2);
    clerk.click("CmdCopiar");
    EXPECT_EQ(clerk.dismiss(), (Message{"SELECCIONE LA RUTA PARA EL RESPALDO DE LOS DATOS ",
                                        "DIRECTORIO(Carpeta) inexistente"}));
    EXPECT_EQ(clerk.focus(), "CmdExaminar");
    EXPECT_TRUE(Table::exists(folder, "CN_EMPRESAS"));

    clerk.click("CmdExaminar");
    clerk.pick(chosen);
    EXPECT_EQ(clerk.text("TxtCarpeta"), chosen.toString());
    clerk.fill("TxtCarpeta", " /no hay ");
    clerk.click("CmdCopiar");
    EXPECT_EQ(clerk.dismiss(), (Message{"NO EXISTE LA RUTA ( /no hay )", "NO EXISTE DIRECTORIO"}));

    clerk.fill("TxtCarpeta", toText(chosen.path()));
    clerk.click("CmdCopiar");
    EXPECT_THAT(clerk.dismiss().text, HasSubstr(toText(chosen.path())));
    EXPECT_EQ(chosen.files("PL_*.ZIP").size(), 1);
    EXPECT_FALSE(usual.exists());
    EXPECT_TRUE(hasEnded());
}

TEST_F(BackupDialog, WaitsForTheArchiverAndStaysOpenWhenItFails) {
    const StandInArchiver standIn({.awaitsGo = true, .status = 3});
    open("cn_backs");
    EXPECT_THAT(clerk.text("TxtArchivo"), EndsWith(".RAR"));
    clerk.click("CmdCopiar");
    EXPECT_EQ(clerk.notice(), "COMPRIMIENDO ARCHIVOS.....");
    clerk.click("CmdNoAhora");

    folder.write("go", "");
    clerk.waitUntil([&] { return clerk.screen() != "cn_backs"; });
    EXPECT_THAT(clerk.dismiss().text, HasSubstr("código 3"));
    EXPECT_EQ(clerk.screen(), "cn_backs");
    EXPECT_FALSE(hasEnded());
}

TEST_F(BackupDialog, OpeningClearsTheLeftoversAndAFailureThereDoesNotBarTheExit) {
    const Rows rows = company.rows(cn_sucur::layout());
    Table::create(folder, Layout("CN_PDOS", {cn_sucur::no_suc}), rows);
    const Table elsewhere = Table::create(folder, Layout("CN_TDOS", {cn_sucur::no_suc}), rows);
    folder.write("backupx.rar", "old");

    open("cn_backs");
    EXPECT_THAT(clerk.dismiss().text, HasSubstr("CN_TDOS.DBF está en uso"));
    clerk.click("CmdNoAhora");
    EXPECT_TRUE(hasEnded());
    EXPECT_EQ(Table(folder, "CN_PDOS").storedRowCount(), 0);
    EXPECT_FALSE(folder.hasFile("BACKUPX.RAR"));
    EXPECT_FALSE(usual.exists());
}

}  // namespace
}  // namespace xud
