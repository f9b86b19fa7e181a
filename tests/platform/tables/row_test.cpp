#include "platform/tables/row.h"

#include "tests/platform/tables/people.h"
#include "tests/support/error_matchers.h"

namespace xud {
namespace {

using ::testing::ElementsAre;

TEST(Row, RoundsNumbersAndCutsTextsToTheirFields) {
    constexpr TextField SIGLA{"Sigla", 4};
    Row row(Layout("T", {BASICO, SIGLA}));
    const std::pair<Decimal, const char*> amounts[] = {{-1.005_dec, "-1.01"},
                                                       {999'999'999.99_dec, "999999999.99"},
                                                       {-99'999'999.99_dec, "-99999999.99"},
                                                       {-0.004_dec, "0.00"},
                                                       {7, "7.00"}};
    for (const auto& [amount, stored] : amounts) {
        row.set(BASICO, amount);
        EXPECT_EQ(row[BASICO].toString(), stored);
    }
    row.set(SIGLA, "ÑUÑOA");
    EXPECT_EQ(row[TextField("SIGLA", 99)], "ÑUÑO");
    row.set(SIGLA, " A ");
    EXPECT_EQ(row[SIGLA], " A");
}

TEST(Row, ANumberTooWideNamesItsFieldAndChangesNothing) {
    Row row(people);
    row.set(BASICO, 5);
    for (const Decimal amount :
         {999'999'999.995_dec, -100'000'000_dec, 900'000'000'000'000'000_dec}) {
        EXPECT_THAT([&] { row.set(BASICO, amount); }, failsWith(Error::Kind::tooWide, "BASICO"));
    }
    EXPECT_EQ(row[BASICO], 5);
    EXPECT_THAT([&] { row[MoneyField("OTRO")]; }, failsWith(Error::Kind::missing, "OTRO"));
}

TEST(Row, IsCopiedByFieldNameBetweenWidthsAndDecimals) {
    constexpr DecimalField coarse{"basico", 5, 1};
    constexpr DateField INGRESO{"INGRESO"};
    Row source = person(12, "PEÑARANDA");
    source.set(BASICO, 123.45_dec);

    Row copy(Layout("T", {INGRESO, NOTA, coarse, TextField("NOMBRE", 4), WholeField("NUMERO", 2)}));
    copy.set(INGRESO, Date(2024, 2, 29));
    copy.copyFrom(source);
    EXPECT_EQ(copy[coarse], 123.5_dec);
    EXPECT_EQ(copy[NOMBRE], "PEÑA");
    EXPECT_EQ(copy[NUMERO], 12);
    EXPECT_EQ(copy[NOTA], "Nota de PEÑARANDA");
    EXPECT_EQ(copy[INGRESO], Date(2024, 2, 29));

    source.set(NUMERO, 100);
    EXPECT_THAT([&] { copy.copyFrom(source); }, failsWith(Error::Kind::tooWide, "NUMERO"));
}

TEST(Scratch, SortsAsATagWouldAndKeepsTiesInOrder) {
    Rows rows = {person(10, "ÑAÑEZ"), person(9, "ZURITA"), person(-1, "€"), person(10, "ARCE"),
                 person(9, "ARCE B")};
    sortBy(rows, {NUMERO});
    EXPECT_THAT(namesOf(rows), ElementsAre("€", "ZURITA", "ARCE B", "ÑAÑEZ", "ARCE"));
    sortBy(rows, {BASICO, NOMBRE});
    EXPECT_THAT(namesOf(rows), ElementsAre("ARCE", "ARCE B", "ZURITA", "€", "ÑAÑEZ"));
    EXPECT_EQ(sumOf(rows, NUMERO), 37);
}

}  // namespace
}  // namespace xud
