#include "platform/forms/application.h"

#include <QFileDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <QTranslator>
#include <string_view>
#include <utility>

#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/screen.h"
#include "platform/forms/wait_window.h"

namespace xud {
namespace {

class Style : public QProxyStyle {
public:
    Style() : QProxyStyle(QStyleFactory::create("Fusion")) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        switch (hint) {
            case SH_ComboBox_Popup:
            case SH_DialogButtonBox_ButtonsHaveIcons:
            case SH_EtchDisabledText:
            case SH_ItemView_ActivateItemOnSingleClick:
            case SH_MessageBox_TextInteractionFlags:
            case SH_DialogButtonLayout:  // the order of Windows: Sí before No
                return 0;
            case SH_LineEdit_PasswordCharacter:
                return '*';
            default:
                return QProxyStyle::styleHint(hint, option, widget, result);
        }
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        return metric == PM_SmallIconSize ? 20 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

/// Qt's own Spanish, mended where it fails in the printing dialogs.
class Spanish : public QTranslator {
    /// Texts that Qt's own Spanish leaves in English, or half in English.
    static constexpr std::pair<std::string_view, std::string_view> mends[] = {
        {"Pages", "Páginas"},
        {"Page Set:", "Juego de páginas:"},
        {"Options 'Pages Per Sheet' and 'Page Set' cannot be used together.\nPlease turn one of "
         "those options off.",
         "Las opciones «Páginas por hoja» y «Juego de páginas» no pueden usarse a la vez.\n"
         "Desactive una de ellas."},
        {"Double Sided Printing", "Impresión a doble cara"},
        {"Off", "No"},
        {"Long side binding", "Encuadernado por el lado largo"},
        {"Short side binding", "Encuadernado por el lado corto"},
        {"Advanced", "Avanzado"},
        {"Page Setup Conflicts", "Conflictos en la configuración de página"},
        {"There are conflicts in page setup options. Do you want to fix them?",
         "Hay conflictos en las opciones de la página. ¿Desea corregirlos?"},
        {"Duplex Settings Conflicts", "Conflictos en la impresión a doble cara"},
        {"There are conflicts in duplex settings. Do you want to fix them?",
         "Hay conflictos en la impresión a doble cara. ¿Desea corregirlos?"},
        {"Advanced Option Conflicts", "Conflictos en las opciones avanzadas"},
        {"There are conflicts in some advanced options. Do you want to fix them?",
         "Hay conflictos en algunas opciones avanzadas. ¿Desea corregirlos?"},
        {"There are conflicts in some options. Please fix them.",
         "Hay conflictos en algunas opciones. Corríjalos, por favor."},
    };

public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* text, const char* comment,
                      int count) const override {
        const std::string_view english = text;
        if (english.starts_with("Fan-fold German Legal")) return "Oficio (216 x 330 mm)";
        for (const auto& [source, spanish] : mends) {
            if (english == source) return QString::fromUtf8(spanish);
        }
        return QTranslator::translate(context, text, comment, count);
    }
};

QPalette lightPalette() {
    QPalette palette(QColor(244, 247, 251), NOM_BackColor_);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, colour::text);
        palette.setColor(QPalette::Disabled, role, QColor(128, 138, 152));
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(232, 237, 244));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(70, 82, 98));
    palette.setColor(QPalette::Highlight, NOM_BorderColor_);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 251, 222));
    palette.setColor(QPalette::ToolTipText, colour::text);
    return palette;
}

bool isMouseButton(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick;
}

bool isInput(const QEvent& event) {
    const QEvent::Type type = event.type();
    return isMouseButton(type) || type == QEvent::KeyPress || type == QEvent::KeyRelease ||
           type == QEvent::Shortcut || type == QEvent::Wheel || type == QEvent::ContextMenu ||
           (type == QEvent::Close && event.spontaneous());
}

/// A key pressed with Alt or with Ctrl is meant for a button, a pad or the clipboard, and types
/// nothing where none of them takes it, as when its button is disabled or its pad greyed. Ctrl and
/// Alt together are AltGr on Windows, which types "@" and its like. Ctrl with a letter gives a
/// control character, not a printable one, so the clipboard keys still reach the boxes; and an
/// open menu still takes Alt with a letter for its entry.
bool isAccessKeyTyping(const QObject* receiver, const QKeyEvent& key) {
    const bool alt = key.modifiers().testFlag(Qt::AltModifier);
    const bool control = key.modifiers().testFlag(Qt::ControlModifier);
    const bool types = !key.text().isEmpty() && key.text().front().isPrint();
    const bool isMenu = qobject_cast<const QMenu*>(receiver) != nullptr ||
                        qobject_cast<const QMenuBar*>(receiver) != nullptr;
    return alt != control && types && !isMenu;
}

/// Qt's file dialogs tell the kind and the date of each file in the language of the system, which
/// need not be Spanish; the names alone are what a clerk looks for.
void showNamesOnly(QFileDialog& picker) {
    picker.setViewMode(QFileDialog::List);
    for (const char* button : {"listModeButton", "detailModeButton"}) {
        if (auto* mode = picker.findChild<QWidget*>(button)) mode->hide();
    }
}

void pressEnter() {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) target = QApplication::focusWidget();
    if (target == nullptr) return;
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QApplication::postEvent(target, new QKeyEvent(type, Qt::Key_Return, {}, "\r"));
    }
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setQuitOnLastWindowClosed(false);
    setStyle(new Style);
    setPalette(lightPalette());
    QToolTip::setPalette(lightPalette());

    QFont font({"Arial", "Liberation Sans"});
    font.setPixelSize(13);
    setFont(font);

    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Bolivia));
    auto* spanish = new Spanish(this);
    if (spanish->load("qtbase_es", ":/translations")) {
        installTranslator(spanish);
    }
}

Application::~Application() {
    clearWaitWindow();
}

QPixmap Application::picture(std::string_view name) const {
    if (!pictureFolder_ || name.empty()) return {};
    try {
        return {toQt(toText(pictureFolder_->pathOf(name)))};
    } catch (const Error&) {
        return {};
    }
}

QWidget* Application::mainWindow() {
    for (QWidget* window : topLevelWidgets()) {
        if (window->parent() == nullptr && qobject_cast<QMainWindow*>(window) != nullptr) {
            return window;
        }
    }
    return nullptr;
}

QWidget* Application::frontWindow() {
    if (QWidget* modal = activeModalWidget()) return modal;
    QWidget* front = mainWindow();
    if (front == nullptr) return nullptr;
    // Children come in the order of their making, so the last screen is the newest.
    for (QWidget* child : front->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible() || dynamic_cast<Screen*>(child) == nullptr) continue;
        front = child;
        if (child->isActiveWindow()) break;
    }
    return front;
}

int Application::widthForCaption(const QWidget& window) {
    constexpr int iconAndButtons = 140;
    return QFontMetrics(font()).horizontalAdvance(window.windowTitle()) * 11 / 10 + iconAndButtons;
}

bool Application::intercepts(QObject* receiver, QEvent* event) {
    if (!isInput(*event)) return false;
    if (inputTaker_ != nullptr) {
        if (*inputTaker_) (*inputTaker_)(*event);
        if (event->type() == QEvent::Close) event->ignore();
        return true;
    }
    const bool isPress = event->type() == QEvent::MouseButtonPress;
    if (isPress || event->type() == QEvent::KeyPress || event->type() == QEvent::Shortcut) {
        dismissNotice();
    }
    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        lastKey_ = key.key();
        if (isAccessKeyTyping(receiver, key)) return true;
    }
    if (event->type() == QEvent::ContextMenu) return rightButtonIsEnter_;

    auto* widget = qobject_cast<QWidget*>(receiver);
    if (widget == nullptr || !isMouseButton(event->type())) return false;
    if (rightButtonIsEnter_ && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (event->type() == QEvent::MouseButtonRelease) pressEnter();
        return true;
    }
    auto* screen = dynamic_cast<Screen*>(widget->window());
    const bool takesFocus = isPress || event->type() == QEvent::MouseButtonDblClick;
    return takesFocus && screen != nullptr && !screen->admitsClickOn(*widget);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (auto* picker = qobject_cast<QFileDialog*>(receiver)) showNamesOnly(*picker);
    }
    return intercepts(receiver, event) || QApplication::notify(receiver, event);
}

InputBlock::InputBlock(std::function<void(const QEvent&)> onInput)
    : onInput_(std::move(onInput)),
      outer_(std::exchange(Application::instance().inputTaker_, &onInput_)) {}

InputBlock::~InputBlock() {
    Application::instance().inputTaker_ = outer_;
}

bool guarded(const std::function<void()>& action) {
    std::string failure;
    try {
        action();
        return true;
    } catch (const Error& error) {
        failure = error.what();
    } catch (const std::exception& error) {
        failure = std::string("Error interno del programa: ") + error.what();
    }
    tell({failure, "Error del programa", Icon::stop});
    return false;
}

}  // namespace xud
