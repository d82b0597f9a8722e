/*
 * Checks the model's plain functions on strings, list formats, dates and levels by comparing
 * results with written-out values. No screen or file is involved; the clock is the one state they
 * share, and the test that freezes it also resets it.
 */
#include <gmock/gmock.h>

#include <climits>

#include "model/AppConstants.h"
#include "model/Clock.h"
#include "model/Dates.h"
#include "model/Levels.h"
#include "model/ListFormats.h"
#include "model/Strings.h"

using namespace Global;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Strings, SplittingKeepsEmptyPiecesAndSurvivesNonsense) {
    // A separator at the end yields a last empty piece, yet an empty text yields no piece at all.
    EXPECT_THAT(strSeparateToVector("a||b||", "||"), ElementsAre("a", "b", ""));
    EXPECT_THAT(strSeparateToVector("", ","), IsEmpty());
    // Each piece keeps its place: empty, wordy and too large ones become 0, and "7s" is read up to
    // its letter.
    EXPECT_THAT(analyzeRecordDuration("12//x/-3/99999999999/7s"), ElementsAre(12, 0, 0, -3, 0, 7));
    EXPECT_EQ(vectorToStr({3, 22}, ","), "3,22");
}

TEST(Strings, TrimmingReplacingAndCutting) {
    EXPECT_EQ(simplified(" \tab c\r\n"), "ab c");
    EXPECT_EQ(simplified("   "), "");
    EXPECT_EQ(transferredStr("it's ''"), "it''s ''''");
    EXPECT_EQ(getCutStr("a; filename=abc.mp3;", "filename=", ";"), "abc.mp3");
    // Without the closing mark nothing is cut out, rather than everything up to the end.
    EXPECT_EQ(getCutStr("a; filename=abc.mp3", "filename=", ";"), "");
    std::string text = "a \t\n b";
    regexReplace(text, AppConstants::kWhitespacePattern, " ");
    EXPECT_EQ(text, "a b");
}

TEST(Strings, SubstringsCountCharacters) {
    EXPECT_EQ(utf8_substr("小a猫😀é", 1, 3), "a猫😀");
    // The largest count means "to the end", so start plus count must not wrap round.
    EXPECT_EQ(utf8_substr("小a猫", 1, UINT_MAX), "a猫");
    EXPECT_EQ(utf8_substr("小a猫", 3, 1), "");
    // One stray byte makes the whole result empty, even though the "a" before it is valid.
    EXPECT_EQ(utf8_substr("a\x80", 0, 2), "");
}

TEST(Strings, PatternsMatchTheWholeText) {
    using namespace AppConstants;
    // The refused texts are near misses. The phone number with a twelfth digit still contains a
    // valid one, so a mere search would accept it.
    const struct {
        const char *pattern, *accepted, *refused;
    } cases[] = {
        {kPhonePattern, "13812345678", "138123456789"},
        {kIdentityCardPattern, "12345678901234567X", "1234567890123456"},
        {kEmailPattern, "mia.b@home.com.cn", "mia@home"},
        {kCashPasswordPattern, "abc123", "abcdefg"},
        {kDatePattern, "2018-3-7", "18-3-7"},
        {kWholeNumberPattern, "120", "012"},
        {kDecimalPattern, "0.50", "0.00"},
    };
    for (const auto& [pattern, accepted, refused] : cases) {
        EXPECT_TRUE(regexMatch(accepted, pattern)) << accepted;
        EXPECT_FALSE(regexMatch(refused, pattern)) << refused;
    }
}

TEST(ListFormats, ItemLinesAreNumberedFromOne) {
    const auto items = analyzeCrowdfundingItemInfo("sun||||moon");
    ASSERT_EQ(items.size(), 3u);
    // The empty middle entry keeps its number, so "moon" is 3, and writing the items back gives
    // the same text.
    EXPECT_EQ(items[2], (Record::CrowdfundingItemInfo{3, "moon"}));
    EXPECT_EQ(getCrowdfundingItemInfoString(items), "sun||||moon");
    EXPECT_THAT(analyzeCrowdfundingItemInfo(""), IsEmpty());
}

TEST(Dates, ComparingTakesEveryFormThatRecordsCarry) {
    // A date without a time counts as midnight, anything after the first time is ignored, and an
    // empty date comes before the others. 2040 lies beyond what 32-bit seconds can hold.
    const struct {
        const char *a, *b;
        int order;
    } cases[] = {
        {"2018-11-24 10:00:00", "2018-11-24 09:59:59", 1},
        {"2018-1-5 1:2:3", "2018-01-05 01:02:03", 0},
        {"2018-11-24", "2018-11-24 00:00:00", 0},
        {"2018-11-24", "2018-11-24 00:00:01", -1},
        {"2018-11-24 08:00:00 00:00:00", "2018-11-24 08:00:00.0", 0},
        {"2018-11-24 (5 days)", "2018-11-24", 0},
        {"2040-01-01", "2018-01-01", 1},
        {"", "2018-01-01", -1},
    };
    for (const auto& [a, b, order] : cases) {
        EXPECT_EQ(compareDate(a, b), order) << a << " against " << b;
        // Swapped arguments must give the opposite sign, so each row tests both directions.
        EXPECT_EQ(compareDate(b, a), -order) << b << " against " << a;
    }
}

TEST(Dates, NowFollowsTheClock) {
    Clock::freezeAt(std::chrono::seconds(getSec("2018-1-4")) + 9h + 5min);
    EXPECT_EQ(getCompleteCurrentTime(), "2018-01-04 09:05:00");
    EXPECT_EQ(getCurrentTime(), "2018/1/4");
    // Shifting moves the frozen time, here from 4 to 5 January.
    Clock::shift(24h);
    EXPECT_EQ(getCurrentDate(), "20180105");
    EXPECT_TRUE(isDateToday("2018-01-05"));
    // The clock is shared by the whole process, so it must run again before other tests use it.
    Clock::reset();
    EXPECT_GT(currentDateTime().year, 2018);
}

TEST(Dates, WeeksAndMonths) {
    // Weeks count from Monday as 1, so this Saturday is 6 and the Sunday below is 7, not 0.
    EXPECT_EQ(getWeek(2018, 11, 24), 6);
    EXPECT_EQ(getWeek(2017, 1, 1), 7);
    EXPECT_EQ(getIntervalWeek("2017-11-30 12:00:00", "2018-02-01 08:00:00"), 3);
    EXPECT_FALSE(isSameMonth("2017-11-30", "2018-11-30"));
    // The blocks begin on a Thursday, so they hold a Sunday together with the Monday after it.
    EXPECT_TRUE(isSameWeek("2018-11-25", "2018-11-26 23:00:00"));
    // A Wednesday and the Friday after it: the Thursday between them begins a new block.
    EXPECT_FALSE(isSameWeek("2018-11-21", "2018-11-23"));
    EXPECT_EQ(isDayContinue("2018-11-30", "2018-12-1"), DayGap::Consecutive);
}

TEST(Levels, ATiersLastValueBelongsToIt) {
    // 100 still belongs to the first tier and 101 opens the second. Values without an upper bound
    // stay in tier 5, and a level past that has no upgrade score.
    EXPECT_EQ(getLevel(100), 1);
    EXPECT_EQ(getLevel(101), 2);
    EXPECT_EQ(getLevel(INT_MAX), 5);
    EXPECT_EQ(getItemUnlimited(10), 10);
    EXPECT_EQ(getItemUnlimited(101), 30);
    EXPECT_EQ(getUpgradeScore(6), 0);
}
