#include "payroll/exchange/screens/backup_screen.h"

#include "common/screens/settings.h"
#include "payroll/exchange/backup.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "platform/forms/wait_window.h"

namespace xud {
namespace {

constexpr auto compressing = "COMPRIMIENDO ARCHIVOS.....";

void waitForArchiver() {
    noticeFor(compressing, std::chrono::milliseconds(50));
}

}  // namespace

BackupScreen::BackupScreen(PayrollWindow& payroll, Mode mode)
    : MenuScreen(payroll, mode == Mode::exit ? "cn_backs" : "cn_backn", "Copia de Seguridad",
                 frames::tight),
      mode_(mode) {
    setBody(ui::Column{
        ui::Row{picture_, ui::title("RESPALDO DE LA INFORMACION")},
        ui::Group(" ADVERTENCIA!!!",
                  ui::warning("ADVERTENCIA!!!     ,para obtener una copia completa de la "
                              "Informacion Contable (Asientos, Mayores, Balance... Etc.), si el "
                              "SISTEMA CONTABLE QIZ-VOQ está siendo utilizado por otros USUARIOS, "
                              "deben abandonar el SISTEMA CONTABLE")),
        ui::Group("¿ Que desea hacer ?",
                  ui::Column{
                      OPG_BACKUP,
                      ui::Row{LblDefecto, TxtDefecto, CmdExaminar, LblCarpeta, TxtCarpeta},
                  }),
        ui::Group("  Nombre del Archivo  ",
                  ui::Form{
                      {"Nombre del Archivo", TxtArchivo},
                      {"", ui::hint("Contabilidad  + Nro. de Empresa + periodo + tipo de cierre_ "
                                    "ddmmaa_hhmmss")},
                  }),
    });
    setBand(ui::Row{ui::stretch, CmdCopiar, CmdNoAhora});
    setSize(700);

    TxtArchivo.setDisplayOnly();
    TxtDefecto.setDisplayOnly();
    TxtDefecto.setColumns(20, true);
    TxtCarpeta.setColumns(20, true);
    // The two options share one line, which keeps its height.
    LblDefecto.setMinimumHeight(CmdExaminar.sizeHint().height());
    TxtDefecto.setValue(defaultBackupFolder(folder()).toString());
    arrange();

    OPG_BACKUP.onChange([this] { arrange(); });
    CmdExaminar.onClick([this] { browse(); });
    CmdCopiar.onClick([this] { copyNow(); });
    CmdNoAhora.onClick([this] {
        finish();
        endProgramInExitMode();
    });
    CmdNoAhora.skipLeaveChecks();
}

void BackupScreen::opened() {
    // The screen outlasts a failure here, for it is the only way out of the program.
    guarded([this] { clearBackupLeftovers(folder()); });
    guarded([this] { TxtArchivo.setValue(archiveName(context(), now()) + archiver_.extension()); });
}

void BackupScreen::arrange() {
    LblDefecto.setHidden(wantsChosenFolder());
    TxtDefecto.setHidden(wantsChosenFolder());
    CmdExaminar.setHidden(!wantsChosenFolder());
    showChosenFolder(std::nullopt);
}

void BackupScreen::showChosenFolder(const std::optional<Folder>& chosen) {
    LblCarpeta.setHidden(!chosen);
    TxtCarpeta.setHidden(!chosen);
    TxtCarpeta.setValue(chosen ? chosen->toString() : "");
}

void BackupScreen::browse() {
    const Folder usual = defaultBackupFolder(folder());
    showChosenFolder(pickFolder("COPIA DE RESPALDO (BACKUP)",
                                "Seleccione la Carpeta para la Copia de Respaldo de la Información "
                                "del Módulo CONTABLE del Programa \"QIZ-VOQ\"",
                                usual.exists() ? usual : folder()));
}

void BackupScreen::copyNow() {
    copyCompanyRecord(folder());
    const std::string place = (wantsChosenFolder() ? TxtCarpeta : TxtDefecto).trimmedValue();
    std::optional<Folder> chosen;
    if (wantsChosenFolder()) chosen = folder().at(place);
    if (!passes({
            {place.empty(),
             {"SELECCIONE LA RUTA PARA EL RESPALDO DE LOS DATOS ",
              "DIRECTORIO(Carpeta) inexistente"},
             &CmdExaminar},
            {chosen && !chosen->exists(),
             {"NO EXISTE LA RUTA ( " + place + " )", "NO EXISTE DIRECTORIO"},
             &CmdExaminar},
        })) {
        return;
    }

    const std::string name = archiveName(context(), now());
    TxtArchivo.setValue(name);
    {
        const Busy busy(compressing);
        backUp(folder(), archiver_, {name, chosen, waitForOtherUser, waitForArchiver});
    }
    finish({"COPIA CONCLUIDA  \r\rFue guardado en  :  " + place + "\r\rEl Archivo       :  " + name,
            "Copia de Respaldo", Icon::information});
    endProgramInExitMode();
}

void BackupScreen::endProgramInExitMode() {
    if (mode_ == Mode::exit) payroll().SALIR();
}

}  // namespace xud
