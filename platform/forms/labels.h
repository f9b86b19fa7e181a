#pragma once

#include <QLabel>

#include "platform/forms/control.h"

namespace xud {

/// Texts are plain: "<<DOBLE CLICK>>" is no markup. The last three styles wrap.
enum class TextStyle { plain, hint, heading, title, paragraph, note, warning };

/// A text that its screen never needs to reach again.
class StyledText : public QLabel {
public:
    StyledText(const std::string& text, TextStyle style);

    void setColour(const QColor& colour);
};

/// A text that its screen changes, greys or hides.
class Label : public ControlOf<StyledText> {
public:
    explicit Label(const std::string& name, const std::string& text = {},
                   TextStyle style = TextStyle::plain)
        : ControlOf(name, text, style) {}

    void setValue(const std::string& text) { setText(toQt(text)); }
};

/// A square picture of the picture folder; blank when that is missing.
class Picture : public ControlOf<QWidget> {
public:
    Picture(const std::string& name, const std::string& file, int side);

private:
    void paintEvent(QPaintEvent* event) override;

    QPixmap picture_;
};

}  // namespace xud
