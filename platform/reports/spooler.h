#pragma once

class QPrintDialog;
class QPrinter;

// Where Qt prints through CUPS, it gets three things wrong. Elsewhere these find nothing amiss.

namespace xud::report {

/// The prompt goes back to the printer's default paper, though the user never saw its properties.
bool changedPaperUnasked(const QPrintDialog& prompt);

/// A typed list of pages goes both to us and to the spooler, and only one may apply it.
bool spoolerPicksPages(const QPrintDialog& prompt);

/// Right after the painting has ended. Qt takes a job that the spooler refused for a printed one.
bool jobHasFailed(const QPrinter& printer);

/// Whether the system's printer prompt and page set-up have anything to print on. Qt's own can
/// always write a PDF file; those of Windows offer the system's printers alone, and with none they
/// give up unseen.
bool dialogsHaveAPrinter();

}  // namespace xud::report
