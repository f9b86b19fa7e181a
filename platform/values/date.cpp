/*
 * Checks, parses and formats calendar days, and counts them by Julian day number. The fields of a
 * non-empty date are filled in ifValid() alone; the throwing constructor, parse() and
 * ofJulianDay() all lead there. Moving a date by days goes through julianDay() and back, with
 * <chrono> doing the calendar work.
 */
#include "platform/values/date.h"

#include <array>
#include <charconv>
#include <chrono>
#include <ostream>

#include "platform/values/error.h"
#include "platform/values/text.h"

namespace xud {
namespace {

namespace chrono = std::chrono;

constexpr int julianDayOf1970 = 2440588;
constexpr int firstJulianDay = 1721426;  // 01/01/0001
constexpr int lastJulianDay = 5373484;   // 31/12/9999

chrono::year_month_day calendarDay(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

Date required(std::optional<Date> date) {
    if (!date) throw Error(Error::Kind::invalid, "La fecha no es válida.");
    return *date;
}

}  // namespace

Date::Date(int year, int month, int day) : Date(required(ifValid(year, month, day))) {}

std::optional<Date> Date::ifValid(int year, int month, int day) {
    // The range is checked first, for <chrono> leaves months and days above 255 unspecified; ok()
    // then refuses such days as 31/04.
    const bool inRange =
        year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
    if (!inRange || !calendarDay(year, month, day).ok()) return std::nullopt;
    Date date;
    date.year_ = year;
    date.month_ = month;
    date.day_ = day;
    return date;
}

std::optional<Date> Date::parse(std::string_view text) {
    if (text.find_first_not_of(" /") == std::string_view::npos) return Date{};
    const std::vector<std::string> parts = split(text, '/');
    if (parts.size() != 3 || trimmedView(parts[2]).size() != 4) return std::nullopt;

    std::array<int, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::string_view digits = trimmedView(parts[i]);
        const char* const end = digits.data() + digits.size();
        // An empty part, or a number too large for an int, passes here as 0, which ifValid()
        // refuses: 12//2024 has month 0.
        if (std::from_chars(digits.data(), end, numbers[i]).ptr != end) return std::nullopt;
    }
    return ifValid(numbers[2], numbers[1], numbers[0]);
}

std::optional<Date> Date::ofJulianDay(int number) {
    if (number < firstJulianDay || number > lastJulianDay) return std::nullopt;
    const chrono::year_month_day day{chrono::sys_days(chrono::days(number - julianDayOf1970))};
    return ifValid(static_cast<int>(day.year()), static_cast<int>(unsigned{day.month()}),
                   static_cast<int>(unsigned{day.day()}));
}

Date Date::lastOfMonth(int year, int month) {
    // 2024 and 2 give 29. A month outside 1 to 12 makes the constructor throw.
    const chrono::day last = (chrono::year(year) / month / chrono::last).day();
    return {year, month, static_cast<int>(unsigned{last})};
}

bool Date::isSunday() const {
    // Day numbers divisible by 7 are Mondays: 04/01/1970 is 2440591, which leaves 6. The empty
    // date leaves 0, so it is no Sunday.
    return julianDay() % 7 == 6;
}

int Date::julianDay() const {
    if (isEmpty()) return 0;
    const chrono::sys_days day = calendarDay(year_, month_, day_);
    return static_cast<int>(day.time_since_epoch().count()) + julianDayOf1970;
}

Date Date::plusDays(int days) const {
    // A result outside the years 1 to 9999 throws.
    return isEmpty() ? *this : required(ofJulianDay(julianDay() + days));
}

std::string Date::toString() const {
    if (isEmpty()) return {};
    return zeroPadded(day_, 2) + '/' + zeroPadded(month_, 2) + '/' + zeroPadded(year_, 4);
}

std::ostream& operator<<(std::ostream& out, Date date) {
    return out << (date.isEmpty() ? "(empty)" : date.toString());
}

}  // namespace xud
