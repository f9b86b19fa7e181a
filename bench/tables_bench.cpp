// The table engine on a large firm's year: twelve months of 5,000 rows of 1,460 bytes.

#include <algorithm>

#include "bench/floor.h"
#include "bench/memory.h"
#include "platform/tables/table.h"
#include "tests/support/temp_folder.h"

namespace xud {
namespace {

constexpr int employees = 5000;
constexpr std::uint64_t rowLength = 1460;

constexpr WholeField NUMERO{"NUMERO", 10};
constexpr WholeField NO_MES{"NO_MES", 2};
constexpr TextField NOMBRE{"NOMBRE", 247};

const std::vector<MoneyField> amounts = [] {
    std::vector<MoneyField> fields;
    for (int i = 0; i < 100; ++i) fields.emplace_back("MONTO" + std::to_string(i));
    return fields;
}();

Layout layoutNamed(std::string name) {
    std::vector<Field> fields = {NUMERO, NO_MES, NOMBRE};
    fields.insert(fields.end(), amounts.begin(), amounts.end());
    return {std::move(name), std::move(fields), {{"numero", "NUMERO"}}};
}

const Layout staff = layoutNamed("STAFF");
const Layout year = layoutNamed("YEAR");

void setAmounts(Row& row, std::int64_t cents) {
    for (const MoneyField& field : amounts) row.set(field, Decimal::ofUnits(cents += 137, 2));
}

Rows monthsOf(int months, int rowsEach) {
    Rows rows;
    for (int month = 1; month <= months; ++month) {
        for (int numero = 1; numero <= rowsEach; ++numero) {
            Row& row = rows.emplace_back(year);
            row.set(NUMERO, numero);
            row.set(NO_MES, month);
            row.set(NOMBRE, "PEÑARANDA QUISPE " + std::to_string(numero));
            setAmounts(row, numero);
        }
    }
    return rows;
}

/// Holds the tables STAFF, of one month, and YEAR, of twelve.
struct Firm : TempFolder {
    explicit Firm(int size) {
        Table::create(*this, staff, monthsOf(1, size));
        Table::create(*this, year, monthsOf(12, size));
    }
};

void filteredScan(benchmark::State& state) {
    const Firm firm(employees);
    const Table table(firm, year);
    measureBesideFloor(state, {.work = [&] { table.rows(where(NO_MES, 9)); },
                               .floor = [&] { readPlainly(firm, "YEAR.DBF"); },
                               .limit = 3});
}
BENCHMARK(filteredScan)->Apply(turns<21>);

/// The floor is the same rows in the order of the file.
void scanInTagOrder(benchmark::State& state) {
    const Firm firm(employees);
    const Table table(firm, year);
    measureBesideFloor(state,
                       {.work = [&] { table.rowsBy(firstTag); }, .floor = [&] { table.rows(); }});
}
BENCHMARK(scanInTagOrder)->Apply(turns<7>);

/// The floor is the same append to a table of a hundredth of the size.
void indexedAppend(benchmark::State& state) {
    const Firm large(employees);
    const Firm small(employees / 100);
    Row row(year);
    row.set(NUMERO, 25);
    const auto appendIn = [&](const Folder& folder) {
        Table table(folder, year);
        TableLock lock = table.tryLock().value();
        table.append(row);
        lock.commit();
    };
    measureBesideFloor(
        state, {.work = [&] { appendIn(large); }, .floor = [&] { appendIn(small); }, .limit = 1.5});
}
BENCHMARK(indexedAppend)->Apply(turns<201>);

/// The most bytes that a scan has allocated at any one of its rows.
double heapOfScan(const Table& table) {
    const double before = heapInUse().value();
    double most = before;
    table.scan([&](const Row&) { most = std::max(most, heapInUse().value()); });
    return most - before;
}

/// The floor is the same scan of a table of a hundredth of the size.
void memoryOfScan(benchmark::State& state) {
    if (!heapInUse()) {
        state.SkipWithError("the system does not tell what the heap holds");
        return;
    }
    const Firm large(employees);
    const Firm small(employees / 100);
    double bytes = 0;
    while (state.KeepRunning()) bytes = heapOfScan(Table(large, year));
    const double floor = heapOfScan(Table(small, year));
    state.counters["bytes"] = bytes;
    state.counters["floor_bytes"] = floor;
    state.counters["times_floor"] = bytes / floor;
    aim(state, "times_floor", 1.5);
}
BENCHMARK(memoryOfScan)->Iterations(1)->Unit(benchmark::kMillisecond);

/// What computing the last month again asks of the engine. The floor reads both tables once, and
/// writes and flushes the rows that change in each.
void monthRewritten(benchmark::State& state) {
    const Firm firm(employees);
    std::int64_t cents = 100'000;
    const auto rewrite = [&] {
        Table current(firm, staff);
        TableLock currentLock = current.tryLock().value();
        current.updateAll([&](Row& row) {
            row.set(NO_MES, 12);
            setAmounts(row, ++cents);
        });
        currentLock.commit();

        Table months(firm, year, Access::exclusive);
        TableLock monthsLock = months.tryLock().value();
        months.markDeleted(where(NO_MES, 12));
        months.append(current.rows());
        monthsLock.commit();
        months.compact();
        monthsLock.commit();
    };
    const auto floor = [&] {
        for (const char* name : {"STAFF.DBF", "YEAR.DBF"}) {
            readPlainly(firm, name);
            writePlainly(firm, employees * rowLength);
        }
    };
    measureBesideFloor(state, {.work = rewrite, .floor = floor, .limit = 10});
}
BENCHMARK(monthRewritten)->Apply(turns<11>);

}  // namespace
}  // namespace xud
