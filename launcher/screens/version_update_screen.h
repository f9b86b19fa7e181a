#pragma once

#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"
#include "platform/forms/screen.h"

namespace xud {

/// Offers to bring in the data of an earlier version, which this release then declines to do.
class VersionUpdateScreen : public Screen {
public:
    VersionUpdateScreen();

private:
    void browse();

    TextBox txtrutae_{"txtrutae_", 254};
    Button CMD_Examinar{"CMD_Examinar", "&Examinar", "voq_carpeta.bmp"};
    Button CMD_Actualizar{"CMD_Actualizar", "&Actualizar", "voq_aceptar_24.bmp"};
    CancelButton CMD_Cancelar{"CMD_Cancelar"};
};

}  // namespace xud
