#include "platform/reports/spooler.h"

#include <QLibrary>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <algorithm>

namespace xud::report {

bool changedPaperUnasked(const QPrintDialog& prompt) {
    return std::ranges::any_of(prompt.findChildren<QDialog*>(), [](const QDialog* dialog) {
        return dialog->inherits("QPrintPropertiesDialog") && dialog->result() != QDialog::Accepted;
    });
}

bool spoolerPicksPages(const QPrintDialog& prompt) {
    const auto* list = prompt.findChild<QRadioButton*>("pagesRadioButton");
    return list != nullptr && list->isEnabled() && list->isChecked();
}

bool jobHasFailed(const QPrinter& printer) {
    constexpr int firstErrorStatus = 0x400;
    const auto lastStatus =
        reinterpret_cast<int (*)()>(QLibrary::resolve("cups", 2, "cupsLastError"));
    return printer.printerState() == QPrinter::Error ||
           (lastStatus != nullptr && lastStatus() >= firstErrorStatus);
}

}  // namespace xud::report
