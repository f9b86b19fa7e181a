#pragma once

#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"
#include "platform/forms/screen.h"
#include "platform/reports/page_view.h"

namespace xud::report {

/// The pages as they will print, on as much of the display as there is. Its button, Enter, Esc and
/// the close box all end it.
class Preview : public Screen {
public:
    Preview(const std::string& title, const Pages& pages);

private:
    void showPlace();
    bool focusNextPrevChild(bool) override;

    PageView view_;
    Button previous_{"Cmd_Anterior", "&Anterior", {}, "Página anterior (Re Pág)"};
    Button next_{"Cmd_Siguiente", "&Siguiente", {}, "Página siguiente (Av Pág)"};
    NumberBox page_{"Txt_Pagina", "99999"};
    Label count_{"Lbl_Paginas"};
    Button zoomOut_{"Cmd_Alejar", "A&lejar", {}, "Alejar (-)"};
    Button zoomIn_{"Cmd_Acercar", "A&cercar", {}, "Acercar (+)"};
    Label zoom_{"Lbl_Zoom"};
    Button print_{"Cmd_Imprimir", "&Imprimir...", "voq_impresora.bmp",
                  "Elegir la impresora (Enter)"};
};

}  // namespace xud::report
