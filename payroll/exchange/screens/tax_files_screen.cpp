#include "payroll/exchange/screens/tax_files_screen.h"

#include "payroll/exchange/screens/rc_iva_totals_screen.h"
#include "platform/forms/messages.h"
#include "platform/forms/wait_window.h"

namespace xud {
namespace {

constexpr auto dependentsAdvice =
    "Esta opción se recomienda realizarlo SOLA UNA VEZ, y para las futuras incorporaciónes del "
    "dependiente debe hacer uso de la opción ADMINISTRACION DE DEPENDIENTES (Adicionar, Modificar "
    "y Borrar) del Software DaVinci ";
constexpr auto rcIvaAdvice =
    "Esta opción SE DEBE REALIZAR CADA MES para incorporar la planilla  del Software FACILITO";

Check monthCheck(DropList& months) {
    return {months.isEmpty(), {"Seleccione el Mes ", "Mes"}, &months};
}

}  // namespace

TaxFilesScreen::TaxFilesScreen(PayrollWindow& payroll)
    : MenuScreen(payroll, "pl_exp_p", "Exporta datos en formato texto (TXT) al Software DaVinci",
                 frames::tight) {
    TxtRuta.setColumns(40, true);
    setBody(ui::Column{
        ui::Group(
            "Alta de Dependientes ",
            ui::Column{
                ui::note(dependentsAdvice),
                ui::Row{"Seleccione Ultima planilla   :", CmbMesDep, ui::stretch, CmdDependientes},
            }),
        ui::Group("Incorporación de planillas mensuales",
                  ui::Column{
                      ui::note(rcIvaAdvice),
                      ui::Form{
                          {"Elija mes para Incorporar la Planilla", CmbMesIva},
                          {"Grabar en...", ui::Row{TxtRuta, CmdExaminar}},
                      },
                      ui::Row{ui::stretch, CmdIncorporar, CmdReporte},
                  }),
    });
    setBand(ui::Row{ui::stretch, CmdSalir});

    for (DropList* months : {&CmbMesDep, &CmbMesIva}) {
        months->onLeave([months] {
            if (months->isEmpty()) notice("Seleccione Mes  ");
            return true;
        });
    }
    CmdDependientes.onClick([this] { writeDependentsFile(); });
    CmdExaminar.onClick([this] { browse(); });
    CmdIncorporar.onClick([this] { writeRcIvaFile(); });
    CmdReporte.onClick([this] { showTotals(); });
    CmdSalir.onClick([this] { finish(); });
}

void TaxFilesScreen::writeDependentsFile() {
    if (!passes({nitCheck(), monthCheck(CmbMesDep)})) return;
    if (const std::optional<std::string> earlier = files_.earlierDependentsFile();
        earlier && !ask({"Ya existe el archivo de DEPENDIENTES (" + *earlier + ") Desea Generar ",
                         "Archivo Existente ", Icon::question})) {
        return;
    }
    files_.writeDependentsFile(CmbMesDep.value());
    finishWritten();
}

void TaxFilesScreen::browse() {
    const std::optional<Folder> picked = pickFolder("Grabar en...");
    TxtRuta.setValue(picked ? picked->toString() : "");
}

void TaxFilesScreen::writeRcIvaFile() {
    constexpr auto noFolder = "NO EXISTE DIRECTORIO";
    const std::string typed = TxtRuta.trimmedValue();
    const Folder destination = folder().at(typed);
    if (!passes({
            {typed.empty(), {"INGRESE LA RUTA PARA LA EXPORTACION ", noFolder}, &TxtRuta},
            {!destination.exists(), {"NO EXISTE LA RUTA ( " + typed + " )", noFolder}, &TxtRuta},
            nitCheck(),
            monthCheck(CmbMesIva),
        })) {
        return;
    }
    files_.writeRcIvaFile(CmbMesIva.value(), destination);
    finishWritten();
}

void TaxFilesScreen::showTotals() {
    if (passes({nitCheck()})) RcIvaTotalsScreen(files_.rcIvaSelection(CmbMesIva.value())).run();
}

Check TaxFilesScreen::nitCheck() const {
    return {files_.nit() == 0,
            {"No existe Registrado el Nro. de NIT, Registre en EDITAR DATOS DE LA EMPRESA ",
             "NIT VACIO"}};
}

void TaxFilesScreen::finishWritten() {
    finish({"DATOS GENERADOS  ", "EXPORTACION"});
}

}  // namespace xud
