#include "common/fiscal_year.h"

#include <gtest/gtest.h>

namespace xud {
namespace {

TEST(FiscalYear, GivesEachMonthItsCalendarYearAndLength) {
    const struct {
        int startYear = 0;
        FiscalYearType type{};
        int month = 0;
        Date lastDay;
    } cases[] = {
        {2017, COMERCIAL, 1, {2017, 1, 31}},    {2017, COMERCIAL, 2, {2017, 2, 28}},
        {2017, COMERCIAL, 12, {2017, 12, 31}},  {2017, INDUSTRIAL, 3, {2018, 3, 31}},
        {2017, INDUSTRIAL, 4, {2017, 4, 30}},   {2019, AGROPECUARIA, 2, {2020, 2, 29}},
        {2020, AGROPECUARIA, 2, {2021, 2, 28}}, {2017, MINERA, 9, {2018, 9, 30}},
        {2017, MINERA, 10, {2017, 10, 31}},
    };
    for (const auto& [startYear, type, month, lastDay] : cases) {
        EXPECT_EQ(FiscalYear::of(startYear, type).DD_MM_AAAA(month), lastDay) << type.text;
    }
}

TEST(FiscalYear, HoldsItsFirstAndLastDayAndNoOther) {
    const FiscalYear year = FiscalYear::of(2017, INDUSTRIAL);
    for (const Date in : {Date(2017, 4, 1), Date(2018, 3, 31)})
        EXPECT_TRUE(year.contains(in)) << in;
    for (const Date out : {Date(2017, 3, 31), Date(2018, 4, 1), Date()}) {
        EXPECT_FALSE(year.contains(out)) << out;
    }
}

TEST(DatesInWords, PadTheDayAndNameOnlyRealMonths) {
    EXPECT_EQ(FECHA_LIT(" La Paz ", Date(2024, 3, 5)), "La Paz,  5 de Marzo 2024");
    EXPECT_EQ(FECHA_LIT("Potosí", Date(2024, 12, 31)), "Potosí, 31 de Diciembre 2024");
    EXPECT_EQ(MES_LITERAL(13), "");
    EXPECT_EQ(nom_mesy(Date()), "");
}

}  // namespace
}  // namespace xud
