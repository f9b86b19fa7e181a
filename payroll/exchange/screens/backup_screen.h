#pragma once

#include "payroll/core/screens/payroll_window.h"
#include "payroll/exchange/archiver.h"
#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"
#include "platform/forms/choices.h"

namespace xud {

class BackupScreen : public MenuScreen {
public:
    /// In exit mode either button ends the payroll program; in utility mode, only the screen.
    enum class Mode { exit, utility };

    BackupScreen(PayrollWindow& payroll, Mode mode);

private:
    void opened() override;
    bool wantsChosenFolder() const { return OPG_BACKUP.value() == 2; }
    void arrange();
    void showChosenFolder(const std::optional<Folder>& chosen);
    void browse();
    void copyNow();
    void endProgramInExitMode();

    Mode mode_;
    Archiver archiver_;

    Picture picture_{"Image1", "voq_disco_24.bmp", 48};
    OptionGroup OPG_BACKUP{"OPG_BACKUP",
                           {"Copiar la Información Contable en la Carpeta por Defecto",
                            "Seleccionar la Carpeta para copiar la Información Contable"}};
    Label LblDefecto{"LblDefecto", "Carpeta por defecto--->"};
    TextBox TxtDefecto{"TxtDefecto", longestTypedPath};
    Button CmdExaminar{"CmdExaminar", "&Examinar", "voq_carpeta.bmp"};
    Label LblCarpeta{"LblCarpeta", "Carpeta ---> "};
    TextBox TxtCarpeta{"TxtCarpeta", longestTypedPath};
    TextBox TxtArchivo{"TxtArchivo", 32};
    Button CmdCopiar{"CmdCopiar", "Obtener copia ahora", "voq_aceptar_24.bmp"};
    Button CmdNoAhora{"CmdNoAhora", "No ahora", "voq_cancelar_24.bmp"};
};

}  // namespace xud
