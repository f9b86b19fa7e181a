#include "platform/forms/control.h"

#include "platform/forms/application.h"

namespace xud {

Control* Control::around(QWidget* widget) {
    for (; widget != nullptr && !widget->isWindow(); widget = widget->parentWidget()) {
        if (auto* control = dynamic_cast<Control*>(widget)) return control;
    }
    return nullptr;
}

void Control::changed() const {
    if (onChange_) guarded(onChange_);
}

bool Control::mayLeave() {
    bool allowed = false;
    guarded([&] { allowed = finishTyping() && (!onLeave_ || onLeave_()); });
    return allowed;
}

void Control::releaseControlsIn(QWidget& widget) {
    for (QWidget* inner : widget.findChildren<QWidget*>()) {
        if (dynamic_cast<Control*>(inner) != nullptr) inner->setParent(nullptr);
    }
}

void enable(bool on, std::initializer_list<std::reference_wrapper<QWidget>> controls) {
    for (QWidget& control : controls) control.setEnabled(on);
}

}  // namespace xud
