#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/values/date.h"

namespace xud {

struct FiscalYearType {
    int firstMonth;
    const char* text;
};

inline constexpr FiscalYearType COMERCIAL{1, "Enero   - Diciembre"};
inline constexpr FiscalYearType INDUSTRIAL{4, "Abril   - Marzo"};
inline constexpr FiscalYearType AGROPECUARIA{7, "Julio   - Junio"};
inline constexpr FiscalYearType MINERA{10, "Octubre - Septiembre"};

/// In the order of the lists that offer them. The number of a type is its place, from 1.
inline constexpr std::array fiscalYearTypes = {COMERCIAL, INDUSTRIAL, AGROPECUARIA, MINERA};

std::vector<std::string> fiscalYearTypeTexts();
/// 0 for a month in which no fiscal year starts.
int fiscalYearTypeOf(int firstMonth);

struct FiscalYear {
    Date fecha_inie;
    Date fecha_fine;

    /// The twelve months from the first day of the type's first month.
    static FiscalYear of(int startYear, FiscalYearType type);

    bool contains(Date date) const { return fecha_inie <= date && date <= fecha_fine; }

    /// The last day of a month of the fiscal year, which tells its calendar year and its length.
    Date DD_MM_AAAA(int mes_act_) const;

    /// The first day, `between` and the last day.
    std::string span(const std::string& between = "  -  ") const;
    /// The refusal of a date that the fiscal year does not contain.
    std::string outsideText() const { return "La fecha no corresponde al periodo   " + span(); }
};

/// "Enero" to "Diciembre".
const std::vector<std::string>& monthNames();
/// Nothing for a number that is no month.
std::string MES_LITERAL(int month);
std::string nom_mesy(Date date);
/// A place-and-date line: "La Paz,  5 de Marzo 2024".
std::string FECHA_LIT(const std::string& ciudad_, Date date);

}  // namespace xud
