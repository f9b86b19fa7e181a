#pragma once

#include <QApplication>
#include <QPixmap>
#include <functional>
#include <optional>

#include "platform/system/folder.h"

namespace xud {

/// The one application object of a program. It gives every window the same Spanish, light look
/// whatever the desktop's, and sees the user's input before any window does.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    ~Application() override;

    static Application& instance() { return *static_cast<Application*>(QApplication::instance()); }

    void setPictureFolder(const Folder& folder) { pictureFolder_ = folder; }
    /// A picture of the picture folder; a null one when it is missing or unreadable.
    QPixmap picture(std::string_view name) const;

    void setRightButtonIsEnter(bool on) { rightButtonIsEnter_ = on; }
    /// The `Qt::Key` last pressed; Shift+Tab is `Qt::Key_Backtab`.
    int lastKey() const { return lastKey_; }

    /// The program's main window, or null.
    static QWidget* mainWindow();
    /// The window that the user is working in, or null: the parent for a message.
    static QWidget* frontWindow();
    /// A generous guess at the width in which a title bar shows the window's caption uncut.
    static int widthForCaption(const QWidget& window);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    friend class InputBlock;

    bool intercepts(QObject* receiver, QEvent* event);

    std::optional<Folder> pictureFolder_;
    bool rightButtonIsEnter_ = false;
    int lastKey_ = 0;
    std::function<void(const QEvent&)>* inputTaker_ = nullptr;
};

/// While it lives, every key, click and close request is thrown away; windows still repaint.
class InputBlock {
public:
    /// `onInput` is shown each event before it is thrown away.
    explicit InputBlock(std::function<void(const QEvent&)> onInput = {});
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;
    ~InputBlock();

private:
    std::function<void(const QEvent&)> onInput_;
    std::function<void(const QEvent&)>* outer_;
};

/// Runs an action and shows the failure that it throws, if any; returns whether there was none.
/// Every action that the user sets off runs inside this, so that no exception reaches Qt.
bool guarded(const std::function<void()>& action);

}  // namespace xud
