#include "platform/forms/messages.h"

#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <array>

#include "platform/forms/application.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/wait_window.h"

namespace xud {
namespace {

struct AnswerButton {
    QMessageBox::StandardButton button;
    const char* caption;
};

// In the order of `Answer` and of `Icon`.
constexpr std::array<AnswerButton, 6> answerButtons = {{
    {QMessageBox::Ok, "Aceptar"},
    {QMessageBox::Yes, "&Sí"},
    {QMessageBox::No, "&No"},
    {QMessageBox::Abort, "&Anular"},
    {QMessageBox::Retry, "&Reintentar"},
    {QMessageBox::Ignore, "&Omitir"},
}};
constexpr std::array icons = {QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Warning,
                              QMessageBox::Critical, QMessageBox::Question};

int& dialogs() {
    static int count = 0;
    return count;
}

/// Where a line may end that has no blank there, as within a path; it shows nothing.
constexpr QChar mayBreakLine{0x200B};

/// A path has no blank at which a line may end, and its end would be cut off at the edge of the
/// box: in a long word a line may end after each separator, and failing one, anywhere.
QString wrappable(const QString& text) {
    constexpr qsizetype longestRun = 40;
    QString result;
    result.reserve(text.size() + text.size() / 8);
    qsizetype run = 0;
    for (const QChar c : text) {
        result += c;
        if (c.isSpace()) {
            run = 0;
        } else if (c == '/' || c == '\\' || ++run == longestRun) {
            result += mayBreakLine;
            run = 0;
        }
    }
    return result;
}

/// The text of a message as the box shows it, with the places where a line may end within a long
/// word. It cannot be selected, so that nothing copies them: the box's own label, hidden, keeps the
/// text as it is, and that is what Ctrl+C copies on Windows.
class MessageText final : public QLabel {
public:
    explicit MessageText(const QString& text) : QLabel(wrappable(text)) {
        setObjectName("MessageText");
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
    }

    /// As wide as its widest line, up to where Qt's own box would have begun to wrap it; the box
    /// takes its width from this.
    QSize minimumSizeHint() const override {
        // A box of 500 pixels, as Qt makes one whose text wraps, less its icon and margins.
        constexpr int widest = 430;
        const QMargins margins = contentsMargins();
        const int oneLine =
            fontMetrics().size(0, text()).width() + margins.left() + margins.right();
        const int width = std::min(oneLine, widest);
        return {width, heightForWidth(width)};
    }
};

/// Puts a `MessageText` in the place of the box's own label, which cannot end a line within a word.
void showWrappable(QMessageBox& box, QGridLayout& grid) {
    auto* own = box.findChild<QLabel*>("qt_msgbox_label");
    const int index = own != nullptr ? grid.indexOf(own) : -1;
    if (index < 0) return;
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid.getItemPosition(index, &row, &column, &rows, &columns);
    grid.removeWidget(own);
    own->hide();
    grid.addWidget(new MessageText(box.text()), row, column, rows, columns);
}

const AnswerButton& buttonFor(Answer answer) {
    return answerButtons.at(static_cast<std::size_t>(answer));
}

}  // namespace

int runOverFrontWindow(QDialog& dialog) {
    clearWaitWindow();
    ++dialogs();
    const int result = dialog.exec();
    // Not to a screen that has gone with the answer.
    QWidget* parent = dialog.parentWidget();
    if (parent != nullptr && parent->isVisible()) parent->activateWindow();
    return result;
}

int dialogsShown() {
    return dialogs();
}

Answer choose(const Message& message, const std::vector<Answer>& answers, Answer preset,
              const AsItGoes& asItGoes) {
    QMessageBox box(Application::frontWindow());
    box.setIcon(icons.at(static_cast<std::size_t>(message.icon)));
    box.setWindowTitle(toQt(message.title));
    box.setTextFormat(Qt::PlainText);
    box.setText(toQt(message.text).replace('\r', '\n'));
    for (const Answer answer : answers) {
        box.addButton(buttonFor(answer).button)->setText(buttonFor(answer).caption);
    }
    box.setDefaultButton(buttonFor(preset).button);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        showWrappable(box, *grid);
        grid->addItem(new QSpacerItem(Application::widthForCaption(box), 0, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
        grid->setColumnStretch(grid->columnCount() - 1, 1);
    }

    const auto answerTo = [&](int pressed) {
        const auto given = std::ranges::find_if(
            answers, [&](Answer answer) { return buttonFor(answer).button == pressed; });
        return given != answers.end() ? *given : preset;
    };
    if (asItGoes) {
        QObject::connect(&box, &QMessageBox::buttonClicked, &box, [&](QAbstractButton* button) {
            asItGoes(answerTo(box.standardButton(button)));
        });
    }
    return answerTo(runOverFrontWindow(box));
}

void tell(const Message& message) {
    choose(message, {Answer::ok}, Answer::ok);
}

bool ask(const Message& question, const AsItGoes& asItGoes) {
    return choose(question, {Answer::yes, Answer::no}, Answer::no, asItGoes) == Answer::yes;
}

bool refused(const Refusal& refusal) {
    if (refusal) tell(*refusal);
    return refusal.has_value();
}

std::optional<Folder> pickFolder(const std::string& caption, const std::string& text,
                                 const Folder& start) {
    QFileDialog picker(Application::frontWindow(), toQt(caption), toQt(start.toString()));
    picker.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    picker.setFileMode(QFileDialog::Directory);
    if (!text.empty()) {
        auto* label = new QLabel(toQt(text), &picker);
        label->setWordWrap(true);
        picker.layout()->setMenuBar(label);
        label->setContentsMargins(12, 10, 12, 0);
    }
    if (runOverFrontWindow(picker) != QDialog::Accepted) return std::nullopt;
    return Folder(toPath(picker.selectedFiles().front().toStdString()));
}

}  // namespace xud
