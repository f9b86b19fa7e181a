#pragma once

#include <QPushButton>

#include "platform/forms/control.h"

namespace xud {

/// Pressed by a click, by Enter or Space, or by Alt and the letter after the "&" of its caption. It
/// acts only while every control of its screen holds a value.
class Button : public ControlOf<QPushButton> {
public:
    Button(const std::string& name, const std::string& caption, const std::string& picture = {},
           const std::string& tip = {});

    void onClick(Action action) { onChange(std::move(action)); }
    void setCaption(const std::string& caption) { setText(toQt(caption)); }
    /// For a way out of its screen, or a button that needs nothing of the controls: a click or the
    /// access key presses it whatever the controls hold, and leaves the focus where it is.
    /// `CancelButton` and `ExitButton` are ways out by what they are.
    void skipLeaveChecks();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    bool skipsLeaveChecks_ = false;
};

// The buttons that most screens have, so that they look alike everywhere.

struct AcceptButton : Button {
    explicit AcceptButton(const std::string& name, const std::string& tip = {})
        : Button(name, "&Aceptar", "voq_aceptar_24.bmp", tip) {}
};

struct CancelButton : Button {
    explicit CancelButton(const std::string& name, const std::string& tip = {})
        : Button(name, "&Cancelar", "voq_cancelar_24.bmp", tip) {
        skipLeaveChecks();
    }
};

struct ExitButton : Button {
    explicit ExitButton(const std::string& name, const std::string& tip = {})
        : Button(name, "&Salir", "voq_sii.bmp", tip) {
        skipLeaveChecks();
    }
};

/// A button that is nothing but a square picture.
class PictureButton : public Button {
public:
    struct Pictures {
        std::string idle;
        std::string mouseOver;
        std::string focused;
    };

    PictureButton(const std::string& name, const Pictures& pictures, int side,
                  const std::string& tip = {});

private:
    void paintEvent(QPaintEvent* event) override;

    QPixmap idle_;
    QPixmap mouseOver_;
    QPixmap focused_;
};

}  // namespace xud
