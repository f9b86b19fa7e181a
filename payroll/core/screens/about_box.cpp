/*
 * Shows the program's name and version in a small box without a title bar, which either button
 * closes. It adds an outline of its own to the border that the base class is given.
 */
#include "payroll/core/screens/about_box.h"

#include <QPainter>

namespace xud {
namespace {

constexpr QColor innerBorder{2, 41, 106};
constexpr QColor outerBorder{32, 64, 128};

}  // namespace

AboutBox::AboutBox(PayrollWindow&)
    : Screen("cn_acerc", "Acerca de QIZ-VOQ ",
             {.band = Band::none, .border = 5, .borderColor = innerBorder, .titleBar = false}) {
    setBody(ui::Group("", ui::Column{
                              ui::stretch,
                              ui::Row{ui::stretch, ui::title("Acerca de QIZ-VOQ "), ui::stretch},
                              ui::Row{ui::stretch, "Versión :   09.14.0212", ui::stretch},
                              ui::stretch,
                          }));
    setBand(ui::Row{ui::stretch, Cmd_Aceptar, Cmd_Salir});
    setSize(360, 200);

    Cmd_Aceptar.onClick([this] { finish(); });
    Cmd_Salir.onClick([this] { finish(); });
    Cmd_Salir.skipLeaveChecks();
}

void AboutBox::paintEvent(QPaintEvent* event) {
    // The base class paints first, since it could otherwise cover the outline.
    Screen::paintEvent(event);
    QPainter painter(this);
    painter.setPen(outerBorder);
    // Half a pixel inwards keeps the line inside the widget: at 360 by 200 it runs from 0.5 to
    // 359.5 and from 0.5 to 199.5.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace xud
