/*
 * Picks the date to work on, and reads and records the exchange rate and the UFV of a day. The two
 * tables are handled by the same helpers, with a DailyFields telling them apart. A screen shows
 * the values, keeps what filled() returns, and passes it to record(), which compares it with the
 * rows stored by then before it writes. A table that could not be opened because of a damaged step
 * stays an empty optional: reads give 0 and record() passes over it.
 */
#include "payroll/core/working_day.h"

#include <algorithm>

#include "payroll/core/tables.h"
#include "platform/tables/damaged_step.h"

namespace xud {
namespace {

/// The fields of one of the two tables.
struct DailyFields {
    // A pointer to the function, not the layout itself, so that the constants below build no
    // Layout during start-up.
    const Layout& (*layout)() = nullptr;
    DateField day;
    DecimalField value;
    const char* what = nullptr;  ///< With its article, for a message.
};

const DailyFields rates{cn_tc::layout, cn_tc::Fecha, cn_tc::TC, "El Tipo de Cambio"};
const DailyFields ufvs{cn_ufv::layout, cn_ufv::Fecha, cn_ufv::Ufv, "El Indice UFV"};

std::optional<Table> unlessLeftAsItIs(const Folder& yearFolder, const Layout& layout) {
    try {
        // Only a damaged step turns into an absent table; other errors leave the DailyValues
        // constructor.
        return Table(yearFolder, layout);
    } catch (const DamagedStep&) {
        return std::nullopt;
    }
}

Row holding(const Table& table, const DailyFields& fields, Date day, Decimal value) {
    Row row = table.blankRow();
    row.set(fields.day, day);
    row.set(fields.value, value);
    return row;
}

/// The row of the day as stored now, or a blank one.
Row storedOn(const Table& table, const DailyFields& fields, Date day) {
    return table.first(where(fields.day, day)).value_or(table.blankRow());
}

FilledRow filledFrom(const std::optional<Table>& table, const DailyFields& fields, Date day,
                     Decimal shown) {
    const auto compared =
        std::make_shared<const std::vector<Field>>(std::vector<Field>{fields.value});
    // With no table to give a blank row, both sides are blank rows of the declared layout.
    if (!table) return {Row(fields.layout()), Row(fields.layout()), compared};
    // The two sides may differ from the outset: if a day has no row and the screen shows an
    // earlier 6.96, the stored side is blank and the shown side holds 6.96.
    return {storedOn(*table, fields, day), holding(*table, fields, day, shown), compared};
}

/// Under the lock.
void recordIn(Table& table, const DailyFields& fields, Date day, Decimal value) {
    const auto fill = [&](Row& row) {
        row.set(fields.day, day);
        row.set(fields.value, value);
    };
    // Appending only when no row was updated keeps a second row for the day from arising.
    if (table.updateFirst(where(fields.day, day), fill)) return;
    table.append(holding(table, fields, day, value));
}

}  // namespace

std::optional<Date> workingDate(const FiscalYear& year, Date today) {
    if (year.fecha_inie.isEmpty()) return std::nullopt;
    // For a year from 1 April 2023 to 31 March 2024, a today of 10 May 2024 gives 1 April 2023.
    // The type of the year is not looked at in this case.
    if (!year.contains(today)) return year.fecha_inie;
    if (fiscalYearTypeOf(year.fecha_inie.month()) == 0) return std::nullopt;
    return today;
}

DailyValues::DailyValues(const Folder& yearFolder)
    : rates_(unlessLeftAsItIs(yearFolder, cn_tc::layout())),
      ufvs_(unlessLeftAsItIs(yearFolder, cn_ufv::layout())) {}

Decimal DailyValues::exchangeRate(Date day) const {
    using namespace cn_tc;
    if (!rates_) return 0;
    // Not through the tag: a damaged index must keep nobody out of the program.
    Rows known = rates_->rows([&](const Row& row) { return row[Fecha] <= day && row[TC] > 0; });
    // Sorted by date, the last row is the latest: with rates on 3 and 7 March, 5 March gets the
    // one of the 3rd.
    sortBy(known, {Fecha});
    return known.empty() ? 0 : known.back()[TC];
}

Ufv DailyValues::ufv(Date day) const {
    if (!ufvs_) return 0;
    const std::optional<Row> row = ufvs_->first(where(cn_ufv::Fecha, day));
    // A negative stored value reads as 0.
    return row ? std::max<Ufv>(0, (*row)[cn_ufv::Ufv]) : 0;
}

FilledDay DailyValues::filled(Date day, const DayValues& shown) const {
    return {day, filledFrom(rates_, rates, day, shown.exchangeRate),
            filledFrom(ufvs_, ufvs, day, shown.ufv)};
}

SaveRefusal DailyValues::record(DayValues& typed, const FilledDay& filled, const Waiting& waiting) {
    // Its references reach the members and the caller's typed values, so an assignment through
    // typed changes what the caller sees.
    struct Recorded {
        std::optional<Table>& table;
        const DailyFields& fields;
        Decimal& typed;
        const FilledRow& filled;
    };
    std::vector<Recorded> recorded;
    std::vector<Table*> tables;
    for (const Recorded& each : {Recorded{rates_, rates, typed.exchangeRate, filled.rate},
                                 Recorded{ufvs_, ufvs, typed.ufv, filled.ufv}}) {
        // Dropped before the locking, so a table with nothing to record is not locked.
        if (each.typed <= 0 || !each.table) continue;
        recorded.push_back(each);
        tables.push_back(&*each.table);
    }
    if (recorded.empty()) return std::nullopt;
    const Date day = filled.day;
    // Under both locks at once, so that neither is recorded when the other is refused.
    return writeTogether(tables, waiting, [&]() -> SaveRefusal {
        // Both values are compared before either is written; one contested value stops both.
        std::vector<Decimal> values;
        std::vector<std::string> contested;
        for (const auto& [table, fields, value, asFilled] : recorded) {
            const FilledRow::Save save = asFilled.against(storedOn(*table, fields, day),
                                                          holding(*table, fields, day, value));
            if (!save.mayStore()) contested.emplace_back(fields.what);
            // This is the merged value, not always the typed one: if the screen left 6.96 as shown
            // and another user has stored 6.97 since, it is 6.97.
            values.push_back(save.typed.number(fields.value));
        }
        if (!contested.empty()) {
            // The caller's values change only on this path, which writes nothing to the tables.
            for (std::size_t i = 0; i < recorded.size(); ++i) recorded[i].typed = values[i];
            const std::string changed =
                contested.size() == 1
                    ? contested.front() + " del " + day.toString() + " fue modificado"
                    : "El Tipo de Cambio y el Indice UFV del " + day.toString() +
                          " fueron modificados";
            return storedMeanwhile(changed, "Aceptar", "Fecha del Comprobante");
        }
        for (std::size_t i = 0; i < recorded.size(); ++i) {
            if (values[i] > 0) recordIn(*recorded[i].table, recorded[i].fields, day, values[i]);
        }
        return std::nullopt;
    });
}

}  // namespace xud
