#include "platform/values/decimal.h"

#include "platform/values/number_format.h"
#include "tests/support/error_matchers.h"

namespace xud {
namespace {

static_assert(!std::is_constructible_v<Decimal, double>);
static_assert(!std::is_constructible_v<Fraction, double>);

TEST(Decimal, ReadsPlainNumbersAndNothingElse) {
    const std::pair<const char*, const char*> numbers[] = {
        {"  -1234.50 ", "-1234.50"},
        {"+7", "7"},
        {".5", "0.5"},
        {"5.", "5"},
        {"-0.00", "0.00"},
        {"   ", "0"},
        {"000000000000000000012", "12"},
        {"999999999999999999", "999999999999999999"},
        {"-.000000000000000001", "-0.000000000000000001"}};
    for (const auto& [text, shown] : numbers) {
        EXPECT_EQ(Decimal::parse(text).value().toString(), shown);
    }
    for (const char* text : {"-", ".", "1.2.3", "1,234", "1 2", "1e3", "--1", "****",
                             "1000000000000000000", ".0000000000000000001"}) {
        EXPECT_FALSE(Decimal::parse(text)) << text;
    }
}

TEST(Decimal, RoundsHalvesAwayFromZero) {
    const std::tuple<Fraction, int, const char*> cases[] = {
        {1.005_dec, 2, "1.01"},  // the nearest double is below the half
        {-1.005_dec, 2, "-1.01"},
        {1.00499999_dec, 2, "1.00"},
        {2.5_dec, 0, "3"},
        {-0.004_dec, 2, "0.00"},
        {999.995_dec, 2, "1000.00"},
        {7, 2, "7.00"},
        {2_dec / 3, 6, "0.666667"},
        {1_dec / -8, 2, "-0.13"},
        {1_dec / 3 + 1_dec / 6, 0, "1"},
        {1_dec / 3 - 5_dec / 6, 0, "-1"},
        {2500.20_dec / 30 / 8 * 3 * 2, 2, "62.51"},  // 62.505
    };
    for (const auto& [value, decimals, shown] : cases) {
        EXPECT_EQ(roundTo(decimals, value).toString(), shown);
    }
}

TEST(Decimal, AddsAndComparesAcrossScales) {
    EXPECT_EQ((0.1_dec + 0.20_dec - 1).toString(), "-0.70");
    EXPECT_EQ(1.50_dec, 1.5_dec);
    EXPECT_LT(-1.5_dec, -1.49_dec);
    EXPECT_GT(999'999'999'999'999'999_dec, 0.000000000000000001_dec);
}

TEST(Decimal, KeepsTheLargestAmountExactThroughUfvs) {
    const Money most = 999'999'999.99_dec;
    EXPECT_EQ(roundToCents(most * 2.345678_dec), 2'345'677'999.98_dec);
    EXPECT_EQ(roundToCents(most * (9.999999_dec / 2.345677_dec - 1)), 3'263'161'125.73_dec);

    Fraction chain = most;
    for (int i = 0; i < 20; ++i) chain = chain * 2.345677_dec / 2.345677_dec;
    EXPECT_EQ(roundToCents(chain), most);
}

TEST(Decimal, RefusesWhatItCannotHold) {
    const Decimal huge = 900'000'000'000'000'000_dec;
    EXPECT_THAT([&] { return huge + 0.01_dec; }, failsWith(Error::Kind::tooWide));
    EXPECT_THAT([&] { huge.rounded(2); }, failsWith(Error::Kind::tooWide));
    EXPECT_THAT([&] { roundToWhole(huge * 11); }, failsWith(Error::Kind::tooWide));
    EXPECT_THAT([&] { return huge * huge * huge; }, failsWith(Error::Kind::tooWide));
    EXPECT_THAT([&] { return huge / 0.00_dec; }, failsWith(Error::Kind::invalid));
}

TEST(NumberFormat, GroupsThousandsAndLosesNoDigit) {
    EXPECT_EQ(amountFormat(-123456.785_dec), "-123,456.79");
    EXPECT_EQ(amountFormat(999.995_dec), "1,000.00");
    EXPECT_EQ(amountFormat(-999), "-999.00");
    EXPECT_EQ(NumberFormat("9,999")(1234567), "1,234,567");
    EXPECT_EQ(NumberFormat("99.9")(12345), "12345.0");
    EXPECT_EQ(amountFormat.blankWhenZero()(0.004_dec), "");
}

}  // namespace
}  // namespace xud
