#pragma once

#include <compare>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace xud {

/// A day of the Gregorian calendar, years 1 to 9999, or the empty date. The empty date comes before
/// every other, and its year, month and day are 0.
class Date {
public:
    constexpr Date() = default;
    /// Throws `Error` when there is no such day.
    Date(int year, int month, int day);

    static std::optional<Date> ifValid(int year, int month, int day);
    /// Reads dd/mm/yyyy. A text of nothing but blanks and slashes is the empty date.
    static std::optional<Date> parse(std::string_view text);
    static std::optional<Date> ofJulianDay(int number);
    static Date lastOfMonth(int year, int month);

    bool isEmpty() const { return month_ == 0; }
    int year() const { return year_; }
    int month() const { return month_; }
    int day() const { return day_; }
    bool isSunday() const;
    /// 0 for the empty date.
    int julianDay() const;
    /// The empty date stays empty.
    Date plusDays(int days) const;

    /// dd/mm/yyyy; nothing for the empty date.
    std::string toString() const;

    friend int operator-(Date later, Date earlier) {
        return later.julianDay() - earlier.julianDay();
    }
    // NOLINTNEXTLINE(modernize-use-nullptr): takes the 0 of the generated comparison for a pointer
    friend auto operator<=>(const Date&, const Date&) = default;

private:
    int year_ = 0;
    int month_ = 0;
    int day_ = 0;
};

std::ostream& operator<<(std::ostream& out, Date date);

}  // namespace xud
