#include "payroll/bonus/screens/spreadsheet_export.h"

#include "payroll/core/screens/procedures.h"
#include "platform/forms/messages.h"
#include "platform/forms/wait_window.h"
#include "platform/workbook/spreadsheet_application.h"

namespace xud {

void exportToSpreadsheet(const WorkbookLayout& layout, const Rows& rows) {
    const Busy busy("Abriendo aplicación Excel.");
    const std::optional<SpreadsheetApplication> application = SpreadsheetApplication::find();
    if (!application) {
        return tell(
            spreadsheetRefusal("No se puede procesar el archivo porque no tiene la aplicación\n"
                               "Microsoft Excel instalada en su computador."));
    }
    WaitWindowsCentrado("Espere un momento ...\n\nGENERANDO EL ARCHIVO EN FORMATO EXCEL",
                        "NOWAIT NOCLEAR");
    application->show(layout, rows);
    tell(
        {"Minimice el Zorarid az Edorerududu y\nabra la APLICACION EXCEL.\n\n"
         "Grabe el archivo en EXCEL, para luego\ndar un formato diferente. ",
         "EXPORTACION EN FORMATO EXCEL", Icon::information});
}

}  // namespace xud
