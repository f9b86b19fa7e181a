#pragma once

#include <QMainWindow>
#include <functional>
#include <string>

#include "platform/system/file_system.h"

namespace xud {

/// The dark blue desk on which a program's screens lie. It has no close box. It owns the modeless
/// screens; a class whose screens use its members calls `destroyScreens` in its destructor. While a
/// screen lies on it, the desk hands on to that screen the keys that come to itself.
class MainWindow : public QMainWindow {
public:
    enum class Buttons { minimise, minimiseAndMaximise };

    /// The window stays hidden until `showMaximized`. A missing icon is no failure.
    MainWindow(const std::string& caption, const Path& icon, Buttons buttons);

    void setCaption(const std::string& caption);
    /// What to do when the system asks the window to close; by default, nothing.
    void onCloseRequest(std::function<void()> action) { onCloseRequest_ = std::move(action); }

protected:
    void destroyScreens();
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::function<void()> onCloseRequest_;
};

}  // namespace xud
