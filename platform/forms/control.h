#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "platform/forms/qt_text.h"
#include "platform/values/message.h"

namespace xud {

using Action = std::function<void()>;

/// What every control of a screen has. Controls are members of their screen, named as in the code.
///
/// Handlers answer the user, never the program: setting a value or moving the focus from code runs
/// no `onChange` and no `onLeave`, and neither does focus that goes to another window and returns.
/// A failure thrown by a handler is shown, and the screen goes on.
class Control {
public:
    virtual ~Control() = default;

    /// Runs when the user changes the value.
    void onChange(Action action) { onChange_ = std::move(action); }
    /// Runs before the user moves on by key, click or access key; false keeps the focus here.
    void onLeave(std::function<bool()> check) { onLeave_ = std::move(check); }
    /// Runs after the focus has come from another control of the screen, or has gone to one.
    void onFocus(std::function<void(bool hasIt)> action) { onFocus_ = std::move(action); }

    /// Why what it holds is no value, if it is not. Such a control can be neither left nor acted on
    /// by its screen's buttons, but for the ways out.
    virtual Refusal refusal() const { return std::nullopt; }

    /// The control that is this widget or holds it, if any.
    static Control* around(QWidget* widget);

protected:
    void changed() const;
    /// Ends the typing in progress; false when what was typed is no value.
    virtual bool finishTyping() { return true; }
    /// Members are destroyed by their screen, not by the control that holds them.
    static void releaseControlsIn(QWidget& widget);

private:
    friend class Screen;

    bool mayLeave();

    Action onChange_;
    std::function<bool()> onLeave_;
    std::function<void(bool)> onFocus_;
};

template <class Widget>
class ControlOf : public Widget, public Control {
public:
    template <class... Arguments>
    explicit ControlOf(const std::string& name, Arguments&&... arguments)
        : Widget(std::forward<Arguments>(arguments)...) {
        this->setObjectName(toQt(name));
    }
    ~ControlOf() override { releaseControlsIn(*this); }
};

/// Enables or disables several controls at once.
void enable(bool on, std::initializer_list<std::reference_wrapper<QWidget>> controls);

}  // namespace xud
