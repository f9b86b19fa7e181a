#include "platform/reports/printer.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <numeric>

#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "platform/forms/wait_window.h"
#include "platform/reports/preview.h"
#include "platform/reports/spooler.h"

namespace xud::report {
namespace {

/// Within the reach of every office printer.
constexpr double margin = 8;

QPageLayout paperOf(const QPageSize& size, QPageLayout::Orientation orientation) {
    return {size, orientation, {margin, margin, margin, margin}, QPageLayout::Millimeter};
}

/// A printer that lacks that size stays with the one that it has.
void load(QPrinter& printer, const QPageLayout& paper) {
    printer.setPageSize(paper.pageSize());
    printer.setPageOrientation(paper.orientation());
    printer.setPageMargins(paper.margins(), paper.units());
}

/// Keeps the printer, the paper and the folder of the last print, and forgets the rest.
void startJob(QPrinter& printer, const QString& title, int pages) {
    printer.setDocName(title);
    printer.setFromTo(1, pages);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setCopyCount(1);
    if (const QString last = printer.outputFileName(); last.endsWith(".pdf", Qt::CaseInsensitive)) {
        printer.setOutputFileName(QFileInfo(last).dir().filePath(title + ".pdf"));
    }
}

/// The pages that go out, in their order.
using Sequence = std::vector<int>;

Sequence allOf(const Pages& pages) {
    Sequence sequence(pages.count());
    std::iota(sequence.begin(), sequence.end(), 1);
    return sequence;
}

/// What the user asked for at the prompt, less what the printer does by itself.
Sequence askedOf(const Pages& pages, const QPrinter& printer) {
    Sequence once = allOf(pages);
    if (printer.printRange() == QPrinter::PageRange) {
        std::erase_if(once, [&](int page) { return !printer.pageRanges().contains(page); });
    }
    if (once.empty()) throw Error(Error::Kind::invalid, "El reporte no tiene esas páginas.");
    if (printer.pageOrder() == QPrinter::LastPageFirst) std::ranges::reverse(once);

    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    const int collated = printer.collateCopies() ? copies : 1;
    Sequence sequence;
    for (int set = 0; set < collated; ++set) {
        for (const int page : once) sequence.insert(sequence.end(), copies / collated, page);
    }
    return sequence;
}

/// False when the device gives up.
bool paintOn(QPagedPaintDevice& device, QPainter& painter, const Pages& pages,
             const Sequence& sequence) {
    const std::string printing = "Imprimiendo...";
    Busy busy(printing);
    if (!painter.begin(&device)) return false;
    const double across = device.logicalDpiX();
    painter.scale(1, device.logicalDpiY() / across);
    for (const int& page : sequence) {
        if (&page != &sequence.front() && !device.newPage()) return false;
        pages.paint(painter, page, across / 25.4);
        busy.show(printing + " página " + std::to_string(page));
    }
    return painter.end();
}

/// By way of memory, because Qt would not notice a write that fails.
void savePdf(const Report& report, const Pages& pages, const Sequence& sequence,
             const Folder& folder, const std::string& name) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&bytes);
    pdf.setTitle(toQt(report.title()));
    const QSizeF size = pages.paperSize();
    pdf.setPageLayout({QPageSize(size, QPageSize::Millimeter, {}, QPageSize::ExactMatch),
                       QPageLayout::Portrait,
                       {}});
    QPainter painter;
    if (!paintOn(pdf, painter, pages, sequence)) {
        throw Error(Error::Kind::system, "No se pudo generar el archivo " + name + ".");
    }
    folder.write(name, {bytes.data().data(), static_cast<std::size_t>(bytes.size())});
}

/// Qt's print engines disagree on where a full page starts: that of PDF and CUPS at the paper's
/// corner, that of Windows where the layout's margins end. With no margins in the layout, each
/// starts at the corner, where `Pages` draws from; our margins are already in what it draws. The
/// printer's own margins come back afterwards, for its dialogs to show.
class MarginsSetAside {
public:
    explicit MarginsSetAside(QPrinter& printer) : printer_(printer), kept_(printer.pageLayout()) {
        printer_.setPageMargins({}, kept_.units());
    }
    MarginsSetAside(const MarginsSetAside&) = delete;
    MarginsSetAside& operator=(const MarginsSetAside&) = delete;
    ~MarginsSetAside() { printer_.setPageMargins(kept_.margins(), kept_.units()); }

private:
    QPrinter& printer_;
    const QPageLayout kept_;
};

void sendTo(QPrinter& printer, const Pages& pages, const Sequence& sequence) {
    const MarginsSetAside aside(printer);
    QPainter painter;
    try {
        if (!paintOn(printer, painter, pages, sequence) || jobHasFailed(printer)) {
            throw Error(Error::Kind::system,
                        "No se pudo imprimir en " + printer.printerName().toStdString() + ".");
        }
    } catch (...) {
        printer.abort();  // where the system can, the pages so far are not printed
        throw;
    }
}

/// Tells the user when the system's dialogs have no printer to offer.
bool offersAPrinter() {
    if (dialogsHaveAPrinter()) return true;
    tell({"No hay ninguna impresora instalada en este computador.", "Imprimir", Icon::information});
    return false;
}

}  // namespace

QPageLayout oficioLandscape() {
    // By the name that Qt's dialogs know: they put letter paper in place of a size of our own.
    return paperOf(QPageSize::FanFoldGermanLegal, QPageLayout::Landscape);
}

QPageLayout letterPortrait() {
    return paperOf(QPageSize::Letter, QPageLayout::Portrait);
}

Printer::Printer(const QPageLayout& paper) : paper_(paper) {}

Printer::~Printer() = default;

QPrinter& Printer::device() {
    if (!device_) {
        device_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        device_->setFullPage(true);
        load(*device_, paper_);
    }
    return *device_;
}

void Printer::setUpPage() {
    if (!offersAPrinter()) return;
    QPageSetupDialog dialog(&device(), Application::frontWindow());
    if (runOverFrontWindow(dialog) == QDialog::Accepted) paper_ = device().pageLayout();
}

void Printer::previewThenPrint(const Report& report) {
    const Pages pages(report, device().pageLayout());
    Preview(report.title(), pages).run();

    if (!offersAPrinter()) return;
    startJob(device(), toQt(report.title()), pages.count());
    QPrintDialog prompt(&device(), Application::frontWindow());
    if (runOverFrontWindow(prompt) != QDialog::Accepted) return;
    if (changedPaperUnasked(prompt)) load(device(), paper_);
    if (spoolerPicksPages(prompt)) device().setPrintRange(QPrinter::AllPages);
    paper_ = device().pageLayout();
    guarded([&] { print(report); });
}

void Printer::print(const Report& report) {
    QPrinter& printer = device();
    const Pages pages(report, printer.pageLayout());  // the prompt, too, can change the paper
    const Sequence sequence = askedOf(pages, printer);
    if (printer.outputFormat() != QPrinter::PdfFormat) return sendTo(printer, pages, sequence);
    const Path file = toPath(QFileInfo(printer.outputFileName()).absoluteFilePath().toStdString());
    savePdf(report, pages, sequence, Folder(file.parent_path()), toText(file.filename()));
}

void writePdf(const Report& report, const QPageLayout& paper, const Folder& folder,
              const std::string& name) {
    const Pages pages(report, paper);
    savePdf(report, pages, allOf(pages), folder, name);
}

}  // namespace xud::report
