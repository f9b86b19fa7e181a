#include "platform/values/date.h"

#include "tests/support/error_matchers.h"

namespace xud {
namespace {

TEST(Date, FollowsTheRealCalendar) {
    for (const auto& [year, days] : {std::pair{2023, 28}, {2024, 29}, {2000, 29}, {2100, 28}}) {
        EXPECT_EQ(Date::lastOfMonth(year, 2), Date(year, 2, days));
        EXPECT_EQ(Date(year, 2, days).plusDays(1), Date(year, 3, 1));
        EXPECT_EQ(Date(year + 1, 1, 1) - Date(year, 1, 1), 337 + days);
    }
    EXPECT_EQ(Date(1970, 1, 1).julianDay(), 2440588);
    EXPECT_TRUE(Date(2024, 12, 29).isSunday());
    EXPECT_FALSE(Date(2024, 12, 28).isSunday());
    EXPECT_THAT([] { Date(2100, 2, 29); }, failsWith(Error::Kind::invalid));
    EXPECT_THAT([] { Date::lastOfMonth(2024, 13); }, failsWith(Error::Kind::invalid));
    EXPECT_THAT([] { Date(9999, 12, 31).plusDays(1); }, failsWith(Error::Kind::invalid));
}

TEST(Date, IsReadAndShownDayFirst) {
    EXPECT_EQ(Date::parse(" 5/ 3/2024"), Date(2024, 3, 5));
    EXPECT_EQ(Date(987, 3, 5).toString(), "05/03/0987");
    for (const char* text : {"31/04/2024", "01/13/2024", "01/01/24", "01/01/0000", "  /01/2024",
                             "1a/01/2024", "-1/01/2024", "257/01/2024", "01/01/2024/1"}) {
        EXPECT_FALSE(Date::parse(text)) << text;
    }
}

TEST(Date, TheEmptyOneComesFirstAndStaysEmpty) {
    EXPECT_EQ(Date::parse("  /  /    "), Date());
    EXPECT_LT(Date(), Date(1, 1, 1));
    EXPECT_EQ(Date().plusDays(40).toString(), "");
    EXPECT_FALSE(Date().isSunday());
}

}  // namespace
}  // namespace xud
