#include "payroll/core/working_day.h"

#include <gmock/gmock.h>

#include "payroll/core/tables.h"
#include "tests/support/company/test_company.h"
#include "tests/support/company/test_installation.h"

namespace xud {
namespace {

TEST(WorkingDate, IsTodayWithinAKnownFiscalYearAndElseItsFirstDay) {
    const FiscalYear april = FiscalYear::of(2024, INDUSTRIAL);
    const FiscalYear march{{2024, 3, 1}, {2025, 2, 28}};
    const struct {
        FiscalYear year;
        Date today;
        std::optional<Date> expected;
    } cases[] = {
        {april, {2025, 3, 31}, Date(2025, 3, 31)}, {april, {2025, 4, 1}, april.fecha_inie},
        {april, {2024, 3, 31}, april.fecha_inie},  {march, {2024, 6, 1}, std::nullopt},
        {march, {2026, 6, 1}, march.fecha_inie},   {{}, {2024, 6, 1}, std::nullopt},
    };
    for (const auto& [year, today, expected] : cases) {
        EXPECT_EQ(workingDate(year, today), expected) << year.span() << " on " << today;
    }
}

Date may(int day) {
    return {2024, 5, day};
}

/// As a login that shows what the tables hold for the day, and then records `typed`.
SaveRefusal recordAlone(DailyValues& values, Date day, DayValues typed) {
    const FilledDay filled = values.filled(day, {values.exchangeRate(day), values.ufv(day)});
    return values.record(typed, filled, neverWaits);
}

TEST(DailyValues, ARateHoldsUntilTheNextAndAUfvForItsDayAlone) {
    const TestCompany company;
    DailyValues values(company.folder());
    recordAlone(values, may(20), {6.97_dec, 0});
    recordAlone(values, may(10), {6.96_dec, 2.501234_dec});
    company.append(cn_tc::layout(), {rowOf(cn_tc::layout(), {{cn_tc::Fecha, may(12)}})});

    EXPECT_EQ(values.exchangeRate(may(9)), 0);
    EXPECT_EQ(values.exchangeRate(may(12)), 6.96_dec);
    EXPECT_EQ(values.exchangeRate(may(21)), 6.97_dec);
    EXPECT_EQ(values.ufv(may(10)), 2.501234_dec);
    EXPECT_EQ(values.ufv(may(11)), 0);
}

TEST(DailyValues, ADayKeepsOneRowWhichAZeroLeavesAlone) {
    const TestCompany company;
    DailyValues values(company.folder());
    recordAlone(values, may(10), {6.96_dec, 2.5_dec});
    recordAlone(values, may(10), {6.86_dec, 0});

    EXPECT_EQ(company.rows(cn_tc::layout()).size(), 1);
    EXPECT_EQ(values.exchangeRate(may(10)), 6.86_dec);
    EXPECT_EQ(values.ufv(may(10)), 2.5_dec);
}

TEST(DailyValues, ALoginKeepsTheRateThatAnotherRecordedForItsDayUnlessItChangedItToo) {
    // The login shows 6.96, the rate of the 1st, for the 10th, which has none.
    const struct {
        const char* story = nullptr;
        Decimal recordedMeanwhile;  ///< For the 10th, by another login; 0 for none.
        Decimal typed;
        Decimal recorded;
        bool refused = false;
    } cases[] = {
        {"nobody else", 0, 7.10_dec, 7.10_dec, false},
        {"left as shown", 7_dec, 6.96_dec, 7_dec, false},
        {"changed alike", 7_dec, 7_dec, 7_dec, false},
        {"left at 0", 7_dec, 0, 7_dec, false},
        {"the other left it as shown", 6.96_dec, 7.10_dec, 7.10_dec, false},
        {"changed each their own way", 7_dec, 7.10_dec, 7_dec, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.story);
        const TestCompany company;
        DailyValues values(company.folder());
        recordAlone(values, may(1), {6.96_dec, 0});
        const FilledDay filled = values.filled(may(10), {6.96_dec, 0});
        if (each.recordedMeanwhile > 0) recordAlone(values, may(10), {each.recordedMeanwhile, 0});

        DayValues typed{each.typed, 0};
        const SaveRefusal refused = values.record(typed, filled, neverWaits);
        EXPECT_EQ(refused.has_value(), each.refused);
        EXPECT_EQ(values.exchangeRate(may(10)), each.recorded);
        if (each.refused) {
            EXPECT_EQ(typed.exchangeRate, each.recorded);
        }
        EXPECT_EQ(company.rows(cn_tc::layout()).size(), 2U);
    }
}

TEST(DailyValues, ARefusalOfOneValueRecordsNeitherAndKeepsTheOtherAsTyped) {
    const TestCompany company;
    DailyValues values(company.folder());
    const FilledDay filled = values.filled(may(10), {0, 0});
    recordAlone(values, may(10), {7_dec, 0});
    const Rows rates = company.rows(cn_tc::layout());

    DayValues typed{7.10_dec, 2.5_dec};
    const SaveRefusal refused = values.record(typed, filled, neverWaits);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->fillAnew);
    EXPECT_EQ(refused->message, changedMeanwhile("El Tipo de Cambio del 10/05/2024 fue modificado",
                                                 "Aceptar", "Fecha del Comprobante"));
    EXPECT_EQ(typed.exchangeRate, 7);
    EXPECT_EQ(typed.ufv, 2.5_dec);
    EXPECT_EQ(company.rows(cn_tc::layout()), rates);
    EXPECT_TRUE(company.rows(cn_ufv::layout()).empty());

    recordAlone(values, may(10), {0, 2.4_dec});
    DayValues both{7.10_dec, 2.5_dec};
    EXPECT_EQ(
        values.record(both, filled, neverWaits)->message,
        changedMeanwhile("El Tipo de Cambio y el Indice UFV del 10/05/2024 fueron modificados",
                         "Aceptar", "Fecha del Comprobante"));
}

TEST(DailyValues, AloneRecordsWhatTheValuesWrittenStraightIntoTheirRowsLeave) {
    const auto dailyFiles = [](const TestCompany& company) {
        auto files = filesUnder(company.folder());
        std::erase_if(files, [](const auto& file) {
            return !file.first.starts_with("CN_TC") && !file.first.starts_with("CN_UFV");
        });
        return files;
    };
    const TestCompany recorded;
    const TestCompany straight;
    for (const TestCompany* company : {&recorded, &straight}) {
        company->append(
            cn_ufv::layout(),
            {rowOf(cn_ufv::layout(), {{cn_ufv::Fecha, may(10)}, {cn_ufv::Ufv, 2.4_dec}})});
    }
    DailyValues values(recorded.folder());
    ASSERT_FALSE(recordAlone(values, may(10), {6.96_dec, 2.5_dec}));
    straight.append(cn_tc::layout(),
                    {rowOf(cn_tc::layout(), {{cn_tc::Fecha, may(10)}, {cn_tc::TC, 6.96_dec}})});
    straight.update(cn_ufv::layout(), [](Row& row) { row.set(cn_ufv::Ufv, 2.5_dec); });

    EXPECT_THAT(dailyFiles(recorded), ::testing::SizeIs(::testing::Ge(4U)));
    EXPECT_EQ(dailyFiles(recorded), dailyFiles(straight));
}

}  // namespace
}  // namespace xud
