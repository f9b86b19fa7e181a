/*
 * Offers a form in which an earlier version's folder can be picked, but carries out no update.
 * Examinar puts the picked folder in the box, Actualizar answers with a refusal and leaves the
 * form open, and Cancelar closes it.
 */
#include "launcher/screens/version_update_screen.h"

#include "launcher/screens/register_form.h"
#include "platform/forms/messages.h"

namespace xud {

VersionUpdateScreen::VersionUpdateScreen()
    : Screen("CN_ACT_VER", "ACTUALIZACIÓN DE DATOS A LA NUEVA VERSIÓN") {
    txtrutae_.setDisplayOnly();
    setSize(formWidth);
    setBody(ui::Column{
        warningHead("ADVERTENCIA !!!, Para la actualización de datos a la nueva versión..."),
        ui::Group("Debe Seleccionar la carpeta de la versión anterior de \"QIZ-VOQ\" previamente  "
                  "RENOMBRADO",
                  ui::Row{"Localizar la Carpeta", txtrutae_, CMD_Examinar}),
    });
    setBand(ui::Row{ui::stretch, CMD_Actualizar, CMD_Cancelar});

    CMD_Examinar.onClick([this] { browse(); });
    // Captures nothing, since the folder is not read; XUD_VERSION must be a string literal to join
    // the text around it.
    CMD_Actualizar.onClick([] {
        tell({"Opción no permitida en la versión " XUD_VERSION "  ", "Actualizar", Icon::stop});
    });
    CMD_Cancelar.onClick([this] { finish(); });
}

void VersionUpdateScreen::browse() {
    const std::optional<Folder> folder =
        pickFolder("BUSCAR CARPETA \"Version anterior QIZ-VOQXXX\"",
                   "Seleccione la Carpeta de la VERSION ANTERIOR del Ostavel \"QIZ-VOQ\"");
    // A cancelled dialog empties the box, even if it held a folder before.
    txtrutae_.setValue(folder ? folder->toString() : "");
}

}  // namespace xud
