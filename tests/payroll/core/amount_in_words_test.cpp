#include "payroll/core/amount_in_words.h"

#include <gtest/gtest.h>

#include "platform/values/error.h"

namespace xud {
namespace {

TEST(AmountInWords, WritesEveryForm) {
    const std::pair<Money, const char*> cases[] = {
        {0, "0. 00/100 "},
        {0.5_dec, "0. 50/100 "},
        {-150.75_dec, "0. 75/100 "},
        {1, "Un  00/100"},
        {10.05_dec, "Diez  05/100"},
        {16, "Dieciseis  00/100"},
        {20, "Veinte  00/100"},
        {21, "Veinte y Un  00/100"},
        {99.995_dec, "Cien  00/100"},
        {101, "Ciento Un  00/100"},
        {110, "Ciento Diez  00/100"},
        {1000, "Un Mil  00/100"},
        {1234.56_dec, "Un Mil Doscientos Treinta y Cuatro  56/100"},
        {100'519, "Cien Mil Quinientos Diecinueve  00/100"},
        {1'001'000, "Un Millón Un Mil  00/100"},
        {5'000'007, "Cinco Millones Siete  00/100"},
        {21'000'000, "Veinte y Un Millones  00/100"},
        {999788667.99_dec,
         "Novecientos Noventa y Nueve Millones Setecientos Ochenta y Ocho Mil "
         "Seiscientos Sesenta y Siete  99/100"},
    };
    for (const auto& [amount, words] : cases) EXPECT_EQ(letrasX(amount), words);
    EXPECT_THROW(letrasX(1'000'000'000), Error);
}

}  // namespace
}  // namespace xud
