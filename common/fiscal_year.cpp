#include "common/fiscal_year.h"

#include <algorithm>

#include "platform/values/text.h"

namespace xud {

std::vector<std::string> fiscalYearTypeTexts() {
    std::vector<std::string> texts(fiscalYearTypes.size());
    std::ranges::transform(fiscalYearTypes, texts.begin(), &FiscalYearType::text);
    return texts;
}

int fiscalYearTypeOf(int firstMonth) {
    const auto* type = std::ranges::find(fiscalYearTypes, firstMonth, &FiscalYearType::firstMonth);
    return type == fiscalYearTypes.end() ? 0 : static_cast<int>(type - fiscalYearTypes.begin()) + 1;
}

FiscalYear FiscalYear::of(int startYear, FiscalYearType type) {
    return {Date(startYear, type.firstMonth, 1),
            Date(startYear + 1, type.firstMonth, 1).plusDays(-1)};
}

Date FiscalYear::DD_MM_AAAA(int mes_act_) const {
    const int aaaa_ = fecha_inie.year() + (mes_act_ < fecha_inie.month() ? 1 : 0);
    return Date::lastOfMonth(aaaa_, mes_act_);
}

std::string FiscalYear::span(const std::string& between) const {
    return fecha_inie.toString() + between + fecha_fine.toString();
}

const std::vector<std::string>& monthNames() {
    static const std::vector<std::string> names = {
        "Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
        "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    return names;
}

std::string MES_LITERAL(int month) {
    return month >= 1 && month <= 12 ? monthNames()[month - 1] : "";
}

std::string nom_mesy(Date date) {
    return MES_LITERAL(date.month());
}

std::string FECHA_LIT(const std::string& ciudad_, Date date) {
    return trimmed(ciudad_) + ", " + rightAligned(std::to_string(date.day()), 2) + " de " +
           nom_mesy(date) + ' ' + zeroPadded(date.year(), 4);
}

}  // namespace xud
