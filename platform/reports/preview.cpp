#include "platform/reports/preview.h"

namespace xud::report {
namespace {

Frame previewFrame() {
    Frame frame = frames::list;
    frame.closeBox = true;
    return frame;
}

}  // namespace

Preview::Preview(const std::string& title, const Pages& pages)
    : Screen("vista_previa", "Vista previa - " + title, previewFrame()), view_("Paginas", pages) {
    setBody(view_);
    setBand(ui::Row{previous_, "Página", page_, count_, next_, ui::stretch, zoomOut_, zoom_,
                    zoomIn_, ui::stretch,
                    ui::hint("Con Enter o Esc pasa a elegir la impresora o a cancelar"), print_});
    setSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    count_.setValue("de " + std::to_string(pages.count()));
    zoom_.setAlignment(Qt::AlignCenter);
    zoom_.setFixedWidth(zoom_.fontMetrics().horizontalAdvance(" 400 % "));

    // The keys always work the pages, whichever button was pressed last.
    const auto onClick = [this](Button& button, const Action& action) {
        button.onClick([this, action] {
            action();
            view_.setFocus();
        });
    };
    onClick(previous_, [this] { view_.goTo(view_.page() - 1); });
    onClick(next_, [this] { view_.goTo(view_.page() + 1); });
    onClick(zoomOut_, [this] { view_.zoom(-1); });
    onClick(zoomIn_, [this] { view_.zoom(1); });
    print_.onClick([this] { finish(); });
    page_.onLeave([this] {
        view_.goTo(static_cast<int>(page_.whole()));
        return true;
    });
    view_.onChange([this] { showPlace(); });
    view_.onEnterKey([this] { finish(); });
    view_.setFocus();
}

void Preview::showPlace() {
    page_.setValue(view_.page());
    zoom_.setValue(std::to_string(view_.zoomPercent()) + " %");
}

bool Preview::focusNextPrevChild(bool) {
    moveFocusTo(focusWidget() == &view_ ? static_cast<QWidget&>(page_) : view_);
    return true;
}

}  // namespace xud::report
