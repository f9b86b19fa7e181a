#pragma once

#include <QPageLayout>
#include <memory>

#include "platform/reports/report.h"
#include "platform/system/folder.h"

class QPrinter;

namespace xud::report {

/// 216 x 330 mm, lying.
QPageLayout oficioLandscape();
QPageLayout letterPortrait();

/// The printer and the paper for one kind of document. It keeps what the user chooses in its
/// dialogs for as long as it lives.
class Printer {
public:
    explicit Printer(const QPageLayout& paper);
    ~Printer();

    /// The system's page-setup dialog.
    void setUpPage();

    /// Shows the preview and, however that is left, the system's printer prompt, where the user may
    /// still cancel. A print that fails is told to the user, and is not thrown.
    void previewThenPrint(const Report& report);

private:
    QPrinter& device();
    void print(const Report& report);

    QPageLayout paper_;
    std::unique_ptr<QPrinter> device_;  // made late, since looking for printers can take seconds
};

/// Writes every page, or throws `Error` and leaves an earlier file of that name as it was.
void writePdf(const Report& report, const QPageLayout& paper, const Folder& folder,
              const std::string& name);

}  // namespace xud::report
