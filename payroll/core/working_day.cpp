#include "payroll/core/working_day.h"

#include <algorithm>

#include "payroll/core/tables.h"
#include "platform/tables/damaged_step.h"

namespace xud {
namespace {

std::optional<Table> unlessLeftAsItIs(const Folder& yearFolder, const Layout& layout) {
    try {
        return Table(yearFolder, layout);
    } catch (const DamagedStep&) {
        return std::nullopt;
    }
}

void recordIn(std::optional<Table>& table, const DateField& dayField, Date day,
              const DecimalField& valueField, Decimal value, const Waiting& waiting) {
    if (value <= 0 || !table) return;
    const auto fill = [&](Row& row) {
        row.set(dayField, day);
        row.set(valueField, value);
    };
    writeLocked(*table, waiting, [&] {
        if (table->updateFirst(where(dayField, day), fill)) return;
        Row row = table->blankRow();
        fill(row);
        table->append(row);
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
    : rates_(unlessLeftAsItIs(yearFolder, cn_tc::layout())),
      ufvs_(unlessLeftAsItIs(yearFolder, cn_ufv::layout())) {}

Decimal DailyValues::exchangeRate(Date day) const {
    using namespace cn_tc;
    if (!rates_) return 0;
    // Not through the tag: a damaged index must keep nobody out of the program.
    Rows known = rates_->rows([&](const Row& row) { return row[Fecha] <= day && row[TC] > 0; });
    sortBy(known, {Fecha});
    return known.empty() ? 0 : known.back()[TC];
}

Ufv DailyValues::ufv(Date day) const {
    if (!ufvs_) return 0;
    const std::optional<Row> row = ufvs_->first(where(cn_ufv::Fecha, day));
    return row ? std::max<Ufv>(0, (*row)[cn_ufv::Ufv]) : 0;
}

void DailyValues::record(Date day, Decimal exchangeRate, Ufv ufv, const Waiting& waiting) {
    recordIn(rates_, cn_tc::Fecha, day, cn_tc::TC, exchangeRate, waiting);
    recordIn(ufvs_, cn_ufv::Fecha, day, cn_ufv::Ufv, ufv, waiting);
}

}  // namespace xud
