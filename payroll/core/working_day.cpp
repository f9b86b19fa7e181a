#include "payroll/core/working_day.h"

#include <algorithm>

#include "payroll/core/tables.h"

namespace xud {
namespace {

void recordIn(Table& table, const DateField& dayField, Date day, const DecimalField& valueField,
              Decimal value, const Waiting& waiting) {
    if (value <= 0) return;
    const auto fill = [&](Row& row) {
        row.set(dayField, day);
        row.set(valueField, value);
    };
    writeLocked(table, waiting, [&] {
        if (table.updateFirst(where(dayField, day), fill)) return;
        Row row = table.blankRow();
        fill(row);
        table.append(row);
    });
}

}  // namespace

std::optional<Date> workingDate(const FiscalYear& year, Date today) {
    if (year.fecha_inie.isEmpty()) return std::nullopt;
    if (!year.contains(today)) return year.fecha_inie;
    if (fiscalYearTypeOf(year.fecha_inie.month()) == 0) return std::nullopt;
    return today;
}

DailyValues::DailyValues(const Folder& yearFolder)
    : rates_(yearFolder, cn_tc::layout()), ufvs_(yearFolder, cn_ufv::layout()) {}

Decimal DailyValues::exchangeRate(Date day) const {
    using namespace cn_tc;
    // Not through the tag: a damaged index must keep nobody out of the program.
    Rows known = rates_.rows([&](const Row& row) { return row[Fecha] <= day && row[TC] > 0; });
    sortBy(known, {Fecha});
    return known.empty() ? 0 : known.back()[TC];
}

Ufv DailyValues::ufv(Date day) const {
    const std::optional<Row> row = ufvs_.first(where(cn_ufv::Fecha, day));
    return row ? std::max<Ufv>(0, (*row)[cn_ufv::Ufv]) : 0;
}

void DailyValues::record(Date day, Decimal exchangeRate, Ufv ufv, const Waiting& waiting) {
    recordIn(rates_, cn_tc::Fecha, day, cn_tc::TC, exchangeRate, waiting);
    recordIn(ufvs_, cn_ufv::Fecha, day, cn_ufv::Ufv, ufv, waiting);
}

}  // namespace xud
