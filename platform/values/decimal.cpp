/*
 * Does exact decimal arithmetic on a 64-bit count of units and a scale: 1.50 is 150 units at scale
 * 2. Sums and comparisons first bring both sides to the larger scale, in Wide. Products and
 * quotients stay a Fraction until roundTo() makes a Decimal of them, so a chain of them is rounded
 * once. Results that do not fit throw through overflow(), while parse() returns nothing.
 */
#include "platform/values/decimal.h"

#include <algorithm>
#include <array>
#include <limits>
#include <ostream>
#include <utility>

#include "platform/values/error.h"
#include "platform/values/text.h"

namespace xud {
namespace {

constexpr auto powersOfTen = [] {
    std::array<std::int64_t, Decimal::maxScale + 1> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

[[noreturn]] void overflow() {
    throw Error(Error::Kind::tooWide, "El resultado de un cálculo es demasiado grande.");
}

Wide magnitude(Wide value) {
    return value < 0 ? -value : value;
}

std::int64_t narrow(Wide value) {
    // The limit is the same on both sides, which leaves out the lowest int64 value, so that a
    // result can be negated.
    if (magnitude(value) > std::numeric_limits<std::int64_t>::max()) overflow();
    return static_cast<std::int64_t>(value);
}

Wide product(Wide a, Wide b) {
    Wide result = 0;
    if (__builtin_mul_overflow(a, b, &result)) overflow();
    return result;
}

Wide unitsAt(int scale, Decimal value) {
    // The scale must not be below the value's own: 1.5 at scale 3 is 15 * 100 = 1500 units, while
    // a negative difference makes at() throw.
    return Wide{value.units()} * powersOfTen.at(scale - value.scale());
}

Wide greatestCommonDivisor(Wide a, Wide b) {
    while (b != 0) a = std::exchange(b, a % b);
    return a;
}

}  // namespace

std::optional<Decimal> Decimal::parse(std::string_view text) {
    text = trimmedView(text);
    if (text.empty()) return Decimal{};
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+') text.remove_prefix(1);

    std::int64_t units = 0;
    int scale = 0;
    bool pointSeen = false;
    bool digitSeen = false;
    for (const char c : text) {
        if (c == '.' && !pointSeen) {
            pointSeen = true;
            continue;
        }
        // With units below 10^(maxScale - 1), one more digit keeps them below 10^maxScale. A
        // second point is refused here too, as it is no digit.
        if (c < '0' || c > '9' || units >= powersOfTen[maxScale - 1] || scale == maxScale) {
            return std::nullopt;
        }
        units = units * 10 + (c - '0');
        scale += pointSeen ? 1 : 0;
        digitSeen = true;
    }
    if (!digitSeen) return std::nullopt;
    return ofUnits(negative ? -units : units, scale);
}

Decimal Decimal::rounded(int decimals) const {
    if (decimals == scale_) return *this;
    // Fewer decimals round halves away from zero; more only add zeros, and throw if the units no
    // longer fit.
    if (decimals < scale_) return roundTo(decimals, *this);
    return ofUnits(narrow(unitsAt(decimals, *this)), decimals);
}

std::string Decimal::toString() const {
    std::array<char, 24> text{};
    char* const end = text.data() + text.size();
    char* begin = end;
    auto rest = static_cast<std::uint64_t>(magnitude(units_));
    // Digits are laid from the end backwards, and zeros go on until one digit stands before the
    // point: 5 units at scale 2 give 0.05.
    for (int place = 0; rest != 0 || place <= scale_; ++place, rest /= 10) {
        if (place == scale_ && place != 0) *--begin = '.';
        *--begin = static_cast<char>('0' + rest % 10);
    }
    if (units_ < 0) *--begin = '-';
    return {begin, end};
}

double Decimal::nearestDouble() const {
    // Up to 15 digits both terms are exact, so the quotient is rounded only once.
    return static_cast<double>(units_) / static_cast<double>(powersOfTen.at(scale_));
}

Decimal Decimal::operator-() const {
    return ofUnits(narrow(-Wide{units_}), scale_);
}

Decimal& Decimal::operator+=(Decimal other) {
    const int scale = std::max(scale_, other.scale_);
    return *this = ofUnits(narrow(unitsAt(scale, *this) + unitsAt(scale, other)), scale);
}

std::strong_ordering operator<=>(Decimal a, Decimal b) {
    // 1.5 and 1.50 are compared as 150 and 150, hence equal.
    const int scale = std::max(a.scale_, b.scale_);
    return unitsAt(scale, a) <=> unitsAt(scale, b);
}

Fraction::Fraction(Decimal value)
    : numerator_(value.units()), denominator_(powersOfTen.at(value.scale())) {}

// The sign moves to the numerator, so the other functions can take the denominator as positive.
// Dividing by a zero Fraction ends here too, with a denominator of 0.
Fraction::Fraction(Wide numerator, Wide denominator)
    : numerator_(denominator < 0 ? -numerator : numerator), denominator_(magnitude(denominator)) {
    if (denominator_ == 0) throw Error(Error::Kind::invalid, "División por cero.");
    // Reducing is slow, and needless while both terms leave room for one more product.
    if (std::max(magnitude(numerator_), denominator_) >> 62 != 0) {
        const Wide divisor = greatestCommonDivisor(magnitude(numerator_), denominator_);
        numerator_ /= divisor;
        denominator_ /= divisor;
    }
}

Fraction operator*(Fraction a, Fraction b) {
    return {product(a.numerator_, b.numerator_), product(a.denominator_, b.denominator_)};
}

Fraction operator/(Fraction a, Fraction b) {
    return {product(a.numerator_, b.denominator_), product(a.denominator_, b.numerator_)};
}

Fraction operator+(Fraction a, Fraction b) {
    Wide sum = 0;
    if (__builtin_add_overflow(product(a.numerator_, b.denominator_),
                               product(b.numerator_, a.denominator_), &sum)) {
        overflow();
    }
    return {sum, product(a.denominator_, b.denominator_)};
}

Fraction operator-(Fraction a, Fraction b) {
    return a + b * -1;
}

// The magnitude is rounded, so halves go away from zero: -2.345 to 2 decimals is 234500 / 1000,
// which is 234 with remainder 500, and gives -2.35. Subtracting the remainder from the denominator
// avoids doubling it, which could overflow.
Decimal roundTo(int decimals, Fraction value) {
    const Wide scaled = product(magnitude(value.numerator_), powersOfTen.at(decimals));
    const Wide remainder = scaled % value.denominator_;
    const bool halfOrMore = remainder >= value.denominator_ - remainder;
    const Wide units = scaled / value.denominator_ + (halfOrMore ? 1 : 0);
    return Decimal::ofUnits(narrow(value.numerator_ < 0 ? -units : units), decimals);
}

Decimal operator""_dec(const char* digits) {
    // The text of a raw literal keeps its digit separators, so 1'250.75_dec must lose the quote
    // before parsing.
    std::string plain = digits;
    std::erase(plain, '\'');
    const auto value = Decimal::parse(plain);
    if (!value) overflow();
    return *value;
}

std::ostream& operator<<(std::ostream& out, Decimal value) {
    return out << value.toString();
}

}  // namespace xud
