#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace xud {

__extension__ using Wide = __int128;

/// An exact decimal number of up to 18 digits. Sums and differences are decimals; products and
/// quotients are `Fraction`s, which become decimals again only through a named rounding. There is
/// no way in from floating point. A result that does not fit throws `Error`.
class Decimal {
public:
    static constexpr int maxScale = 18;

    constexpr Decimal() = default;
    template <std::integral Whole>
    constexpr Decimal(Whole whole) : units_(static_cast<std::int64_t>(whole)) {}

    /// `units` divided by ten to the power of `scale`.
    static constexpr Decimal ofUnits(std::int64_t units, int scale) {
        Decimal result(units);
        result.scale_ = scale;
        return result;
    }
    /// Reads a text such as "-1234.50", with any blanks around it. A blank text is zero.
    static std::optional<Decimal> parse(std::string_view text);

    std::int64_t units() const { return units_; }
    int scale() const { return scale_; }
    bool isZero() const { return units_ == 0; }

    /// The value with exactly that many decimals, halves away from zero.
    Decimal rounded(int decimals) const;
    /// The nearest whole number, halves away from zero.
    std::int64_t whole() const { return rounded(0).units_; }
    /// "-1234.50": with the decimals that the value carries, or with as many as asked for.
    std::string toString() const;
    std::string toString(int decimals) const { return rounded(decimals).toString(); }
    /// For the file formats that hold nothing else: index keys and spreadsheet cells.
    double nearestDouble() const;

    Decimal operator-() const;
    Decimal& operator+=(Decimal other);
    Decimal& operator-=(Decimal other) { return *this += -other; }

    friend Decimal operator+(Decimal a, Decimal b) { return a += b; }
    friend Decimal operator-(Decimal a, Decimal b) { return a -= b; }
    friend std::strong_ordering operator<=>(Decimal a, Decimal b);
    friend bool operator==(Decimal a, Decimal b) { return std::is_eq(a <=> b); }

private:
    std::int64_t units_ = 0;
    int scale_ = 0;
};

using Money = Decimal;    ///< Bolivianos, two decimals.
using Percent = Decimal;  ///< 12.71 means 12.71 %.
using Ufv = Decimal;      ///< Six decimals.

/// An exact quotient of 128-bit integers: a product or a division that has not been rounded yet.
class Fraction {
public:
    Fraction(Decimal value);
    template <std::integral Whole>
    Fraction(Whole whole) : numerator_(whole) {}

    friend Fraction operator*(Fraction a, Fraction b);
    friend Fraction operator/(Fraction a, Fraction b);
    friend Fraction operator+(Fraction a, Fraction b);
    friend Fraction operator-(Fraction a, Fraction b);
    friend Decimal roundTo(int decimals, Fraction value);

private:
    Fraction(Wide numerator, Wide denominator);

    Wide numerator_;
    Wide denominator_ = 1;  // always positive
};

Fraction operator*(Fraction a, Fraction b);
Fraction operator/(Fraction a, Fraction b);

/// The roundings. Halves go away from zero.
Decimal roundTo(int decimals, Fraction value);
inline Money roundToCents(Fraction value) {
    return roundTo(2, value);
}
inline Money roundToWhole(Fraction value) {
    return roundTo(0, value);
}

/// `1.71_dec` is exactly 1.71: the digits never pass through floating point.
Decimal operator""_dec(const char* digits);

std::ostream& operator<<(std::ostream& out, Decimal value);

}  // namespace xud
