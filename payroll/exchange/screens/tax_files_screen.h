#pragma once

#include "payroll/core/screens/payroll_window.h"
#include "payroll/exchange/tax_files.h"
#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"
#include "platform/forms/choices.h"

namespace xud {

/// Writes the dependents file or a month's RC-IVA file, and then closes.
class TaxFilesScreen : public MenuScreen {
public:
    explicit TaxFilesScreen(PayrollWindow& payroll);

private:
    void writeDependentsFile();
    void browse();
    void writeRcIvaFile();
    void showTotals();

    Check nitCheck() const;
    void finishWritten();

    TaxFiles files_{folder()};

    DropList CmbMesDep{"CmbMesDep", monthNames(), 1};
    Button CmdDependientes{"CmdDependientes",
                           "Exportar &Datos del Dependiente al Software FACILITO",
                           "voq_disco_24.bmp"};
    DropList CmbMesIva{"CmbMesIva", monthNames(), 1};
    TextBox TxtRuta{"TxtRuta", longestTypedPath};
    Button CmdExaminar{"CmdExaminar", "&Examinar", "voq_carpeta.bmp"};
    Button CmdIncorporar{"CmdIncorporar", "&Incorporar la planilla mensual  al Software FACILITO",
                         "voq_disco_24.bmp"};
    Button CmdReporte{"CmdReporte", "REPORTE DE LA PLANILLA RC-IVA ", "Voq_PLANI.BMP"};
    ExitButton CmdSalir{"CmdSalir"};
};

}  // namespace xud
