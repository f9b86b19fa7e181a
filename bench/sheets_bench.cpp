// The salary sheet of a month: printed to a PDF file, and brought up as a preview.

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "bench/desk.h"
#include "bench/floor.h"
#include "payroll/employees/payroll_record.h"
#include "payroll/sheets/division_choice.h"
#include "payroll/sheets/screens/monthly_sheets.h"
#include "payroll/sheets/screens/sheet_screen.h"
#include "payroll/sheets/sheet_rows.h"
#include "tests/support/company/test_months.h"

namespace xud {
namespace {

using namespace record;

constexpr int divisions = 12;
constexpr int march = 3;

struct Firm : TestCompany {
    explicit Firm(std::int64_t size) {
        for (int code = 1; code <= divisions; ++code) {
            addDivision(code, "PLANTA " + std::to_string(code), code);
        }
        Rows staff;
        for (int code = 1; code <= size; ++code) {
            staff.push_back(
                employee(code, {{DIVISION, 1 + code % divisions},
                                {NOMBRES, code % 3 == 0 ? "MARÍA DE LOS ÁNGELES" : "ANA"},
                                {FECHA, Date(2023, 1, 1).plusDays(-code)},
                                {BASICO, 3300 + code * 79 % 20'000}}));
        }
        append(pl_emple::layout(), staff);
        computeTestMonth(*this, march);
    }
};

/// The texts of the sheet's cells, row by row.
std::vector<QStringList> cellsOf(const Rows& rows) {
    std::vector<QStringList> lines;
    for (const Row& row : rows) {
        QStringList& cells = lines.emplace_back();
        for (const report::Column& column : monthlySheets().front().columns) {
            if (const auto* figure = std::get_if<report::AmountCell>(&column.cell)) {
                cells << toQt(amountFormat(figure->amount(row)));
            } else if (const auto& text = std::get<report::TextCell>(column.cell).text) {
                cells << toQt(text(row));
            }
        }
    }
    return lines;
}

/// Ready-made texts in one font: no measuring, no alignment, no rules, no headings and no totals.
void drawBarely(const std::vector<QStringList>& lines, const Folder& folder) {
    constexpr int rowsPerPage = 20;
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&bytes);
    pdf.setPageLayout(report::oficioLandscape());
    QPainter painter(&pdf);
    painter.setFont(QFont({"Arial", "Liberation Sans"}, 7));
    int row = 0;
    for (const QStringList& cells : lines) {
        if (row == rowsPerPage && pdf.newPage()) row = 0;
        ++row;
        for (int column = 0; column < cells.size(); ++column) {
            painter.drawText(700 * column, 400 * row, cells[column]);
        }
    }
    painter.end();
    writePlainly(folder, bytes.size());
}

void sheetPrinted(benchmark::State& state) {
    const Firm firm(state.range(0));
    const Desk desk(firm);
    Rows rows = firm.rows(pl_emplm::layout());
    sortForSheet(rows);
    const std::vector<QStringList> cells = cellsOf(rows);

    const auto print = [&] {
        const SheetContent content{.title = "PLANILLA DE SUELDOS Y SALARIOS", .rows = rows};
        report::writePdf(SheetReport::named("PL_PLANH_MI00_MB1", monthlySheets(), content),
                         report::oficioLandscape(), firm.folder(), "PLANILLA.PDF");
    };
    // For fewer employees, the fonts and the file are most of the cost.
    measureBesideFloor(state, {.work = print,
                               .floor = [&] { drawBarely(cells, firm.folder()); },
                               .limit = state.range(0) == 5000 ? 2.0 : 0});
}
BENCHMARK(sheetPrinted)->Arg(50)->Arg(500)->Arg(5000)->Apply(turns<5>);

/// Ends each preview once it has been painted, and cancels the printer prompt.
class Glance : QObject {
public:
    Glance() { qApp->installEventFilter(this); }

    int previews = 0;

private:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->objectName() == "vista_previa") {
            ++previews;
            auto* preview = static_cast<Screen*>(object);
            QMetaObject::invokeMethod(
                preview, [preview] { preview->finish(); }, Qt::QueuedConnection);
        } else if (event->type() == QEvent::Show && object->inherits("QPrintDialog")) {
            QMetaObject::invokeMethod(object, "reject", Qt::QueuedConnection);
        }
        return false;
    }
};

/// From the choice of the month to the cancelled prompt; meant to take under two seconds for 5,000.
/// The floor reads the rows and shows nothing.
void sheetPreviewed(benchmark::State& state) {
    const Firm firm(state.range(0));
    Desk desk(firm);
    const QWidget& screen = desk.open("pl_planilla");
    screen.findChild<QCheckBox*>("Chk_Todo")->click();
    dynamic_cast<Grid&>(*screen.findChild<QWidget*>("Grid1")).changeRows([](Rows& choice) {
        choice.front().set(grid_impresion::Titulo, 1);
    });

    Glance glance;
    const auto preview = [&] {
        auto* months = screen.findChild<QComboBox*>("cmb_mes_pla");
        months->setCurrentIndex(march - 1);
        emit months->activated(march - 1);
        screen.findChild<QPushButton*>("Cmd_Imprimir")->click();
    };
    measureBesideFloor(state, {.work = preview, .floor = [&] { firm.rows(pl_emplm::layout()); }});
    aim(state, "work_ms", 2000);
    if (glance.previews < state.iterations()) state.SkipWithError("the preview was not painted");
    Desk::close();
}
BENCHMARK(sheetPreviewed)->Arg(50)->Arg(500)->Arg(5000)->Apply(turns<5>);

}  // namespace
}  // namespace xud
