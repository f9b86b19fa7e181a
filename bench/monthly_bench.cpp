// December, after eleven closed months: from the press of the button to the closed screen.

#include <QMessageBox>
#include <QPushButton>

#include "bench/desk.h"
#include "bench/floor.h"
#include "bench/memory.h"
#include "payroll/core/month_status.h"
#include "payroll/monthly/month_run.h"
#include "platform/forms/boxes.h"
#include "tests/support/company/test_months.h"

namespace xud {
namespace {

using namespace record;

constexpr int divisions = 12;
constexpr int december = 12;

struct Firm : TestCompany {
    explicit Firm(std::int64_t size) {
        for (int code = 1; code <= divisions; ++code) addDivision(code, "PLANTA", divisions - code);
        Rows staff;
        for (int code = 1; code <= size; ++code) {
            staff.push_back(employee(code, {{DIVISION, 1 + code % divisions},
                                            {CATEGORIA, 1 + code % 37},
                                            {FECHA, Date(2023, 1, 1).plusDays(-code)},
                                            {BASICO, 3300 + code * 79 % 20'000}}));
        }
        append(pl_emple::layout(), staff);
        closeTestMonths(*this, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    }

    void computeDecember() const {
        computeTestMonth(*this, december, [](Row& row) { row.set(FORMULARIO, 700); });
    }

    /// Reads both tables once, and writes and flushes the rows that change in each.
    void floor() const {
        const std::uint64_t rows = Table(folder(), pl_emple::layout()).storedRowCount();
        for (const char* name : {"PL_EMPLE.DBF", "PL_EMPLM.DBF"}) {
            readPlainly(folder(), name);
            writePlainly(folder(), rows * pl_emple::layout().structure()->rowLength());
        }
    }
};

/// Presses a button, says Sí or Aceptar to every message, and sees the screen off.
class Press : QObject {
public:
    Press(benchmark::State& state, QWidget& screen, const char* button, const char* lastMessage) {
        qApp->installEventFilter(this);
        screen.findChild<QPushButton*>(button)->click();
        Desk::close();
        const bool asExpected =
            *lastMessage == 0 ? message_.isEmpty() : message_.startsWith(lastMessage);
        if (!asExpected) state.SkipWithError(qPrintable(message_));
    }

private:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (auto* box =
                event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(object) : nullptr) {
            message_ = box->text();
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            QMetaObject::invokeMethod(yes != nullptr ? yes : box->button(QMessageBox::Ok), "click",
                                      Qt::QueuedConnection);
        }
        return false;
    }

    QString message_;
};

/// Adds `peak_mb`, the most memory that the whole process held meanwhile, where the system tells.
/// Ten times the employees are meant to cost at most twelve times as much.
void measureWithMemory(benchmark::State& state, const Comparison& comparison) {
    restartMemoryPeak();
    measureBesideFloor(state, comparison);
    if (const auto peak = memoryPeakMegabytes()) state.counters["peak_mb"] = *peak;
    aim(state, "peak_mb", 200);
    aim(state, "growth", 12);
}

/// The limit is for the largest firm; in a small one the messages and the flushes are the cost.
double limitFor(const benchmark::State& state) {
    return state.range(0) == 5000 ? 10 : 0;
}

/// The dearer case: the month was computed before, and every one of its rows changes.
void monthProcessed(benchmark::State& state) {
    const Firm firm(state.range(0));
    Desk desk(firm);
    QWidget* screen = nullptr;
    const auto prepare = [&] {
        firm.computeDecember();
        screen = &desk.open("pl_pplanilla");
        dynamic_cast<NumberBox&>(*screen->findChild<QWidget*>("TxtUFV_FIN")).setValue(3);
    };
    const auto work = [&] { Press(state, *screen, "CMD_Procesar", "Proceso de la Planilla"); };
    measureWithMemory(state, {prepare, work, [&] { firm.floor(); }, limitFor(state)});
}
BENCHMARK(monthProcessed)->Arg(50)->Arg(500)->Arg(5000)->Apply(turns<11>);

void monthClosed(benchmark::State& state) {
    const Firm firm(state.range(0));
    Desk desk(firm);
    QWidget* screen = nullptr;
    const auto prepare = [&] {
        firm.openMonth(december);
        firm.update(
            pl_emplm::layout(), [](Row& row) { row.set(PROCESADO, status::open); },
            where(NO_MES, december));
        firm.computeDecember();
        screen = &desk.open("pl_cierre");
    };
    const auto work = [&] { Press(state, *screen, "Cmd_Ok", "Se realizó el Proceso de Cierre"); };
    measureWithMemory(state, {prepare, work, [&] { firm.floor(); }, limitFor(state)});
}
BENCHMARK(monthClosed)->Arg(50)->Arg(500)->Arg(5000)->Apply(turns<11>);

/// Its floor is the computation of a month. Its cost is meant to grow no faster than the employees.
void aguinaldoComputed(benchmark::State& state) {
    const Firm firm(state.range(0));
    Desk desk(firm);
    const auto aguinaldo = [&] { Press(state, desk.open("pl_pplanillaag"), "CMD_Procesar", ""); };
    measureBesideFloor(state, {.work = aguinaldo,
                               .floor = [&] { firm.computeDecember(); },
                               .limit = state.range(0) == 5000 ? 2.0 : 0});
    aim(state, "growth", 12);
}
BENCHMARK(aguinaldoComputed)->Arg(50)->Arg(500)->Arg(5000)->Apply(turns<11>);

}  // namespace
}  // namespace xud
