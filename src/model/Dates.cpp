/*
 * Turns dates in text into parts and seconds, and the clock's time into text. Parsing reads runs
 * of digits, so any single separator will do, and toSeconds makes differently written dates
 * comparable. Both directions use the device's time zone.
 */
#include "model/Dates.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "model/Clock.h"
#include "model/Strings.h"

namespace Global {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kSecondsPerWeek = 7 * kSecondsPerDay;
constexpr int kDisconnectSeconds = 400;
constexpr int kFirstCalendarYear = 1900;
constexpr int kLastYear = 9999;

// mktime reads the parts as local time. tm_isdst stays 0, standard time, so midnights on either
// side of a summer-time change still lie whole days apart.
std::int64_t toSeconds(const DateTime& time) {
    std::tm parts{};
    parts.tm_year = time.year - kFirstCalendarYear;
    parts.tm_mon = time.month - 1;
    parts.tm_mday = time.day;
    parts.tm_hour = time.hour;
    parts.tm_min = time.minute;
    parts.tm_sec = time.second;
    return std::mktime(&parts);
}

// Takes a run of digits and the one separator behind it off the front of `text`.
std::string_view takeDigits(std::string_view& text) {
    const auto digits = text.substr(0, text.find_first_not_of("0123456789"));
    // "2018-11-24" gives "2018" and leaves "11-24". Where no digit stands in front, as after the
    // first part of "2018--24", the rest is dropped and later parts get no digits.
    text = digits.empty() ? "" : text.substr(std::min(digits.size() + 1, text.size()));
    return digits;
}

int monthsSinceYearZero(std::string_view timestamp) {
    const auto time = parseDateTime(timestamp);
    // Only differences of this count are used: 2018-12 gives 24228 and 2019-01 gives 24229, one
    // month apart across the year's end.
    return time.year * 12 + time.month;
}

}  // namespace

DateTime currentDateTime() {
    const std::time_t seconds = getCurrentSec();
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return {
        parts.tm_year + kFirstCalendarYear, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

DateTime parseDateTime(std::string_view timestamp) {
    // The cap keeps later sums with the year small enough for an int.
    DateTime time{.year = std::min(parseInt(takeDigits(timestamp)), kLastYear)};
    for (int* part : {&time.month, &time.day, &time.hour, &time.minute, &time.second})
        *part = convertTimeToInt(takeDigits(timestamp));
    return time;
}

std::string getCompleteCurrentTime() {
    const auto now = currentDateTime();
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour, now.minute,
                       now.second);
}

std::string getCurrentTimeHorizontal() {
    const auto now = currentDateTime();
    return fmt::format("{}-{:02}-{:02}", now.year, now.month, now.day);
}

std::string getCurrentDate() {
    return replaceAll(getCurrentTimeHorizontal(), "-", "");
}

std::string getCurrentTime() {
    const auto now = currentDateTime();
    return fmt::format("{}/{}/{}", now.year, now.month, now.day);
}

std::string showCurrentTime(std::string_view slashedTime) {
    const auto time = parseDateTime(slashedTime);
    return fmt::format("{}/{:02}/{:02}", time.year, time.month, time.day);
}

std::string getTimeFormat(int number) {
    return fmt::format("{:02}", number);
}

int convertTimeToInt(std::string_view digits) {
    // Only the first two digits count, so "123" is read as 12.
    return parseInt(digits.substr(0, 2));
}

std::int64_t getSec(std::string_view date) {
    // The time of day is dropped, so all moments of one date give the same number.
    const auto time = parseDateTime(date);
    return toSeconds({time.year, time.month, time.day});
}

std::int64_t secondsOf(std::string_view timestamp) {
    return toSeconds(parseDateTime(timestamp));
}

std::int64_t getCurrentSec() {
    return std::chrono::duration_cast<std::chrono::seconds>(Clock::now()).count();
}

std::int64_t milliSecondNow() {
    return Clock::now().count();
}

int compareDate(std::string_view a, std::string_view b) {
    const auto difference = secondsOf(a) - secondsOf(b);
    // Gives 1, 0 or -1. The 64-bit difference is not narrowed to int, which could lose its sign.
    return (difference > 0) - (difference < 0);
}

bool isEarlier(std::string_view a, std::string_view b) {
    return compareDate(a, b) < 0;
}

bool isLater(std::string_view a, std::string_view b) {
    return compareDate(a, b) > 0;
}

bool isSameWeek(std::string_view a, std::string_view b) {
    return getSec(a) / kSecondsPerWeek == getSec(b) / kSecondsPerWeek;
}

bool isSameMonth(std::string_view a, std::string_view b) {
    return getIntervalWeek(a, b) == 0;
}

int getIntervalWeek(std::string_view a, std::string_view b) {
    // The distance is in calendar months, without sign; 0 means the same month of the same year.
    return std::abs(monthsSinceYearZero(a) - monthsSinceYearZero(b));
}

bool isDateToday(std::string_view date) {
    // The texts must match exactly: "2018-1-5" is not today even on 2018-01-05.
    return date == getCurrentTimeHorizontal();
}

DayGap isDayContinue(std::string_view a, std::string_view b) {
    // A date of one space is answered before any parsing and counts as consecutive.
    if (a == " " || b == " ") return DayGap::Consecutive;
    const auto gap = std::abs(getSec(b) - getSec(a));
    if (gap == 0) return DayGap::SameDay;
    return gap == kSecondsPerDay ? DayGap::Consecutive : DayGap::Apart;
}

int getWeek(int year, int month, int day) {
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    // Monday is 1 and Sunday is 7.
    return static_cast<int>(std::chrono::weekday(date).iso_encoding());
}

bool isDisconnect(std::int64_t lastHeard) {
    return getCurrentSec() - lastHeard >= kDisconnectSeconds;
}

}  // namespace Global
