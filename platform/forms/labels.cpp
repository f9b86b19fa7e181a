#include "platform/forms/labels.h"

#include <QPainter>
#include <array>

#include "platform/forms/application.h"
#include "platform/forms/look.h"

namespace xud {
namespace {

struct Lettering {
    int pixels = 0;
    bool bold = false;
    QColor colour;
    bool wraps = false;
};

// In the order of `TextStyle`.
constexpr std::array<Lettering, 7> letterings = {{
    {13, false, colour::text, false},
    {11, false, colour::faintText, false},
    {13, true, colour::darkBlue, false},
    {17, true, colour::darkBlue, false},
    {13, false, colour::text, true},
    {12, false, colour::faintText, true},
    {13, true, colour::warning, true},
}};

}  // namespace

StyledText::StyledText(const std::string& text, TextStyle style) {
    const Lettering& lettering = letterings.at(static_cast<std::size_t>(style));
    QFont styled = font();
    styled.setPixelSize(lettering.pixels);
    styled.setBold(lettering.bold);
    setFont(styled);
    setColour(lettering.colour);
    setWordWrap(lettering.wraps);
    if (lettering.wraps) {
        QSizePolicy wide = sizePolicy();
        wide.setHorizontalPolicy(QSizePolicy::Expanding);
        setSizePolicy(wide);
    }
    setTextFormat(Qt::PlainText);
    setText(toQt(text));
}

void StyledText::setColour(const QColor& colour) {
    QPalette coloured = palette();
    coloured.setColor(QPalette::Active, QPalette::WindowText, colour);
    coloured.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    setPalette(coloured);
}

Picture::Picture(const std::string& name, const std::string& file, int side)
    : ControlOf(name), picture_(Application::instance().picture(file)) {
    setFixedSize(side, side);
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QIcon(picture_).paint(&painter, rect());
}

}  // namespace xud
