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
    using LastStatus = int (*)();
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): resolve() gives no function type
    const auto last = reinterpret_cast<LastStatus>(QLibrary::resolve("cups", 2, "cupsLastError"));
    return printer.printerState() == QPrinter::Error ||
           (last != nullptr && last() >= firstErrorStatus);
}

}  // namespace xud::report
