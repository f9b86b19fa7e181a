#pragma once

#include <QEventLoop>
#include <map>
#include <memory>
#include <optional>

#include "payroll/core/context.h"
#include "payroll/core/main_menu.h"
#include "platform/forms/main_window.h"
#include "platform/forms/screen.h"

namespace xud {

/// The main window of the payroll program, with its menu. It knows the screens only by name.
class PayrollWindow : public MainWindow {
public:
    using ScreenMaker = std::function<std::unique_ptr<Screen>(PayrollWindow&)>;

    explicit PayrollWindow(Context context);
    ~PayrollWindow() override;

    const Context& context() const { return context_; }

    /// Ties the name that a bar or a pad opens to a screen, which is constructed from this window
    /// and the given arguments.
    template <class ScreenClass, class... Arguments>
    void tie(const std::string& name, Arguments... arguments) {
        makers_[name] = [=](PayrollWindow& window) {
            return std::make_unique<ScreenClass>(window, arguments...);
        };
    }
    /// Opens a tied screen, modeless. Throws what its constructor throws.
    void open(const std::string& name);

    /// Menu greying, which is not counted and leaves the skips of single bars as they are.
    void INPUT_();
    void OUTPUT_();
    /// A popup or a bar that does not exist is passed over.
    void setBarAvailable(const std::string& popup, int bar, bool available);

    /// The program's event loop. Returns the exit status given to `SALIR`.
    int run();
    /// Ends the event loop once the calling action has returned.
    void SALIR(int status = 0);
    const std::optional<int>& exitStatus() const { return exitStatus_; }

private:
    void menu1();
    QMenu* build(const Popup& popup);
    QAction* addPad(const char* name, const char* prompt, Qt::Key key);
    void opensOnTrigger(QAction& action, const std::string& screen);

    Context context_;
    std::map<std::string, ScreenMaker> makers_;
    QAction* padsueldos_ = nullptr;
    QAction* padsalir_ = nullptr;
    QEventLoop loop_;
    std::optional<int> exitStatus_;
};

/// A screen of the payroll menu, which stays greyed for as long as the screen lives.
class MenuScreen : public Screen {
public:
    ~MenuScreen() override { payroll_.OUTPUT_(); }

protected:
    MenuScreen(PayrollWindow& payroll, const std::string& name, const std::string& caption,
               const Frame& frame = frames::standard)
        : Screen(name, caption, frame), payroll_(payroll) {
        payroll_.INPUT_();
    }

    PayrollWindow& payroll() { return payroll_; }
    const Context& context() const { return payroll_.context(); }
    /// The company-year folder: `Table divisions_{folder(), pl_divi::layout()};`
    const Folder& folder() const { return context().folder; }

private:
    PayrollWindow& payroll_;
};

}  // namespace xud
