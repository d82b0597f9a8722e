// The date and time texts that records carry, all in local time. A timestamp reads "2018-11-24 09:05:00". Wherever one
// is taken, a bare date counts as its midnight, leading zeros may be missing and trailing text is ignored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Global {

struct DateTime {
    int year = 0;
    int month = 0;  // From 1.
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

DateTime currentDateTime();
// Parts that the text lacks are 0.
DateTime parseDateTime(std::string_view timestamp);

std::string getCompleteCurrentTime();    // 2018-11-04 09:05:00
std::string getCurrentTimeHorizontal();  // 2018-11-04
std::string getCurrentDate();            // 20181104
std::string getCurrentTime();            // 2018/11/4
// "2018/11/04" from "2018/11/4/9/5/0".
std::string showCurrentTime(std::string_view slashedTime);
// With a leading zero below 10.
std::string getTimeFormat(int number);
// The first two digits.
int convertTimeToInt(std::string_view digits);

// Seconds since 1970 of that day's midnight.
std::int64_t getSec(std::string_view date);
// Seconds since 1970 of that moment: a key to sort by, read once rather than at every comparison.
std::int64_t secondsOf(std::string_view timestamp);
std::int64_t getCurrentSec();
std::int64_t milliSecondNow();

// 1 when `a` is later, 0 when they are equal, -1 when `a` is earlier.
int compareDate(std::string_view a, std::string_view b);
// For sorting.
bool isEarlier(std::string_view a, std::string_view b);
bool isLater(std::string_view a, std::string_view b);
// A week here is a block of seven days counted from 1970, not a week of the calendar.
bool isSameWeek(std::string_view a, std::string_view b);
bool isSameMonth(std::string_view a, std::string_view b);
// Despite its name, the number of calendar months between the two.
int getIntervalWeek(std::string_view a, std::string_view b);
bool isDateToday(std::string_view date);

enum class DayGap { Apart, SameDay, Consecutive };
// A single blank stands for no date, which any day follows.
DayGap isDayContinue(std::string_view a, std::string_view b);

// 1 is Monday and 7 is Sunday.
int getWeek(int year, int month, int day);
// Whether someone last heard at that second since 1970 counts as gone.
bool isDisconnect(std::int64_t lastHeard);

}  // namespace Global
