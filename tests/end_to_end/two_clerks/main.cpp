// Another clerk at work in the company-year folder in which it runs, beside the tests' own. It does
// what its arguments say through the program's operations, then makes the file "ready" in the
// folder that it is given as the first, and holds on to what it took until the file "go" is there:
//
//   raise CODE AMOUNT   locks PL_EMPLE and gives that employee a new basic pay, committed on "go"
//   hang CODE AMOUNT    the same, but the program hangs in the middle of the commit until "go"
//   keep                keeps every table of the folder open
//   enter CODE AMOUNT   computes the open month with that amount of form 110 for that employee,
//                       and holds nothing
//   close               computes the open month and closes it, and holds nothing
//
// Anything refused or failed ends it with status 1 and the reason on its error output.

#include <algorithm>
#include <iostream>
#include <thread>
#include <utility>

#include "common/held_tables.h"
#include "payroll/core/context.h"
#include "payroll/monthly/month_close.h"
#include "payroll/monthly/month_run.h"

namespace xud {
namespace {

using namespace std::chrono_literals;
using namespace record;

void patiently() {
    std::this_thread::sleep_for(1ms);
}

/// The limit is for a test that is itself killed before it can say "go".
void holdUntilGo(const Folder& signals) {
    signals.write("ready", "");
    const auto limit = std::chrono::steady_clock::now() + 1min;
    while (!signals.hasFile("go") && std::chrono::steady_clock::now() < limit) patiently();
}

/// The real file system, for a program that hangs once the journal of its first commit is on the
/// disk, with the commit half done, until it is told to go on.
class HangingInCommit final : public FileSystem {
public:
    explicit HangingInCommit(Folder signals) : signals_(std::move(signals)) {}

    std::unique_ptr<File> open(const Path& path, OpenMode mode) override {
        return realFileSystem().open(path, mode);
    }
    void rename(const Path& from, const Path& to) override { realFileSystem().rename(from, to); }
    void syncFolder(const Path& path) override {
        realFileSystem().syncFolder(path);
        if (!std::exchange(hung_, true)) holdUntilGo(signals_);
    }

private:
    Folder signals_;
    bool hung_ = false;
};

/// Holds on until "go" before the commit, unless the folder's file system makes it hang within.
void raise(const Folder& folder, const Folder& signals, std::int64_t code, const Money& pay,
           bool holding) {
    Table employees(folder, pl_emple::layout());
    TableLock lock = lockTable(employees, patiently);
    const bool found = employees.updateFirst(where(NUMERO, code), [&](Row& row) {
        row.set(BASICO, pay);
        row.set(TBASICO, pay);
    });
    if (!found) throw std::runtime_error("no employee " + std::to_string(code));
    if (holding) holdUntilGo(signals);
    lock.commit();
}

void keep(const Folder& folder, const Folder& signals) {
    std::vector<Table> tables;
    for (const std::string& name : tablesIn(folder)) tables.emplace_back(folder, name);
    holdUntilGo(signals);
}

/// Returns the month.
std::int64_t computeOpenMonth(
    const Folder& folder, const RowChange& enter = [](Row&) {}) {
    const FiscalYear year = Context(folder, readCompanyRecord(folder)).year;
    EntryTables tables(folder);
    std::optional<MonthEntry> entry = beginEntry(tables, year, patiently);
    if (!entry) throw std::runtime_error("no month is open");
    MonthHeader& header = entry->header;
    header.UFV_FIN = header.UFV_INI + Decimal::ofUnits(1, 2);
    header.FE_PAGO = header.lastDay;
    std::ranges::for_each(entry->rows, enter);
    if (runMonth(tables, header, entry->rows, entry->filled, patiently).kind !=
        RunResult::Kind::done) {
        throw std::runtime_error("the computation was refused");
    }
    return header.lastDay.month();
}

void enter(const Folder& folder, const Folder& signals, std::int64_t code, const Money& amount) {
    computeOpenMonth(folder, [&](Row& row) {
        if (row[NUMERO] == code) row.set(FORMULARIO, amount);
    });
    signals.write("ready", "");
}

void closeOpenMonth(const Folder& folder, const Folder& signals) {
    const std::int64_t month = computeOpenMonth(folder);
    CycleTables tables(folder);
    if (const Refusal refusal = closeMonth(tables, month, patiently)) {
        throw std::runtime_error(refusal->text);
    }
    signals.write("ready", "");
}

void run(const std::vector<std::string>& arguments) {
    const Folder folder = Folder::current();
    const Folder signals(arguments.at(0));
    const std::string& task = arguments.at(1);
    if (task == "raise" || task == "hang") {
        const std::int64_t code = std::stoll(arguments.at(2));
        const Money pay = Decimal::parse(arguments.at(3)).value();
        if (task == "raise") return raise(folder, signals, code, pay, true);
        HangingInCommit hanging(signals);
        return raise(Folder(folder.path(), hanging), signals, code, pay, false);
    }
    if (task == "keep") return keep(folder, signals);
    if (task == "enter") {
        return enter(folder, signals, std::stoll(arguments.at(2)),
                     Decimal::parse(arguments.at(3)).value());
    }
    if (task == "close") return closeOpenMonth(folder, signals);
    throw std::runtime_error("no such task: " + task);
}

}  // namespace
}  // namespace xud

int main(int argc, char** argv) {
    try {
        xud::run({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
