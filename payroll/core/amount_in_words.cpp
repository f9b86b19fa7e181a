#include "payroll/core/amount_in_words.h"

#include <array>
#include <cstdlib>

#include "platform/values/error.h"
#include "platform/values/text.h"

namespace xud {
namespace {

struct DigitWords {
    const char* units;
    const char* teens;
    const char* tens;
    const char* hundreds;
};

constexpr std::array<DigitWords, 10> wordsOf = {{
    {"", "Diez ", "", ""},
    {"Un ", "Once ", "", "Ciento "},
    {"Dos ", "Doce ", "Veinte ", "Doscientos "},
    {"Tres ", "Trece ", "Treinta ", "Trescientos "},
    {"Cuatro ", "Catorce ", "Cuarenta ", "Cuatrocientos "},
    {"Cinco ", "Quince ", "Cincuenta ", "Quinientos "},
    {"Seis ", "Dieciseis ", "Sesenta ", "Seiscientos "},
    {"Siete ", "Diecisiete ", "Setenta ", "Setecientos "},
    {"Ocho ", "Dieciocho ", "Ochenta ", "Ochocientos "},
    {"Nueve ", "Diecinueve ", "Noventa ", "Novecientos "},
}};

std::string decenas(std::int64_t belowHundred) {
    const std::int64_t tens = belowHundred / 10;
    const std::int64_t units = belowHundred % 10;
    if (tens == 1) return wordsOf.at(units).teens;
    const std::string joint = tens != 0 && units != 0 ? "y " : "";
    return wordsOf.at(tens).tens + joint + wordsOf.at(units).units;
}

std::string cientos(std::int64_t belowThousand) {
    if (belowThousand == 100) return "Cien ";
    return wordsOf.at(belowThousand / 100).hundreds + decenas(belowThousand % 100);
}

}  // namespace

std::string letrasX(Money amount) {
    const std::int64_t allCents = amount.rounded(2).units();
    const std::string cents = zeroPadded(std::abs(allCents % 100), 2) + "/100";
    const std::int64_t whole = allCents / 100;
    if (whole < 1) return "0. " + cents + ' ';

    const std::int64_t millions = whole / 1'000'000;
    const std::int64_t thousands = whole / 1000 % 1000;
    if (millions > 999) {
        throw Error(Error::Kind::tooWide,
                    "El importe " + amount.toString(2) + " no se puede escribir en letras.");
    }
    std::string words;
    if (millions != 0) words += cientos(millions) + (millions == 1 ? "Millón " : "Millones ");
    if (thousands != 0) words += cientos(thousands) + "Mil ";
    return words + cientos(whole % 1000) + ' ' + cents;
}

}  // namespace xud
