#include "payroll/exchange/screens/import_screen.h"

#include "payroll/exchange/import.h"
#include "platform/forms/messages.h"
#include "platform/forms/wait_window.h"

namespace xud {
namespace {

/// "C:\QIZ-VOQ\01-EMPRE\2002\" as this system would spell it.
std::string examplePath(const Folder& here, const char* fromRoot) {
    return toText(here.path().root_path() / fromRoot);
}

Message confirmation() {
    return {
        "SI ESTA TRABAJANDO EN RED, DEBEN ABANDONAR LOS DEMAS USUARIOS, ADEMAS SE BORRARAN LOS "
        "DATOS EXISTENTES Y SERAN REMPLAZADOS." +
            std::string(38, ' ') + "DESEA CONTINUAR ?",
        "IMPORTACION DE DATOS DE LA VERSION DOS (Planilla de Sueldos) ", Icon::question};
}

}  // namespace

ImportScreen::ImportScreen(PayrollWindow& payroll)
    : MenuScreen(payroll, "pl_ddos",
                 "    Planilla de Sueldos                    IMPORTACION DE DATOS", frames::heavy) {
    setBody(ui::Column{
        ui::Row{picture_, ui::title("IMPORTACION DE DATOS")},
        ui::Group("",
                  ui::Column{
                      "Esta opción importa los datos del anterior sistema QIZ-VOQ. Por ejemplo:",
                      ui::Form{
                          {"Sistema anterior :", examplePath(folder(), "QIZ-VOQ/01-EMPRE/2002/")},
                          {"Nueva versión :", examplePath(folder(), "QIZ-VOQW/01-EMPRE/2002")},
                      },
                      "Debe Ingresar la  RUTA DE ACCESO  donde se encuenta el anterior sistema.",
                  }),
        ui::Group("INGRESE LA RUTA EN LA CUAL SE ENCUENTA EL SISTEMA ANTERIOR",
                  ui::Row{TxtRuta, CmdExaminar}),
    });
    setBand(ui::Row{ui::stretch, CmdImportar, CmdSalir});
    setSize(660);
    TxtRuta.setColumns(20, true);

    CmdExaminar.onClick([this] { browse(); });
    CmdImportar.onClick([this] { importNow(); });
    CmdSalir.onClick([this] { finish(); });
}

void ImportScreen::browse() {
    const auto chosen = pickFolder("IMPORTACION DE DATOS", {}, folder());
    TxtRuta.setValue(chosen ? chosen->toString() : "");
}

void ImportScreen::importNow() {
    const std::string typed = TxtRuta.trimmedValue();
    if (!ask(confirmation()) ||
        !passes({{typed.empty(), {"INGRESE LA RUTA DEL SISTEMA ANTERIOR ", "NO EXISTE DATO"}}}) ||
        refused(checkImportSource(folder(), typed))) {
        TxtRuta.setFocus();
        return;
    }
    {
        const Busy busy("COPIANDO DATOS ");
        importTables(folder(), folder().at(typed));
    }
    finish({"COPIA CONCLUIDA ", "COPIA DE DATOS"});
}

}  // namespace xud
