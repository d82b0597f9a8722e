/*
 * Checks that text is measured and cut by whole clusters, in columns for limits and in characters
 * for counts.
 */
#include "engine/text/TextBreaks.h"

#include <gtest/gtest.h>

namespace {

const std::u32string kFamily = U"\U0001F468\u200D\U0001F469\u200D\U0001F467";

}  // namespace

// A limit of n Chinese characters holds 2n columns: "Panda Day" fits a title of eight.
TEST(TextBreaks, CountsColumnsByClusterAndWidth) {
    const std::pair<std::u32string, int> cases[] = {
        {U"Panda Day", 9},    {U"从前有座山", 10}, {U"\U0001F431", 2}, {kFamily, 2}, {U"\U0001F44B\U0001F3FD", 2},
        {U"\u2764\uFE0F", 2}, {U"e\u0301", 1},     {U"", 0},
    };
    for (const auto& [text, columns] : cases) EXPECT_EQ(columnsOf(text), columns);
    // The letters a and b take two columns and the family two more, so a limit of 3 stops before
    // it and 4 takes in all five of its code points.
    EXPECT_EQ(lengthWithin(U"ab" + kFamily + U"c", 3), 2u);
    EXPECT_EQ(lengthWithin(U"ab" + kFamily + U"c", 4), 2 + kFamily.size());
}

TEST(TextBreaks, ACutToACountKeepsClustersWhole) {
    const std::string family = "👨\u200D👩\u200D👧";
    // The family counts as one character, here the third.
    EXPECT_EQ(firstCharactersWhole("ab" + family + "c", 3), "ab" + family);
    EXPECT_EQ(firstCharactersWhole("ab" + family + "c", 2), "ab");
    EXPECT_EQ(firstCharactersWhole("abc", 9), "abc");
    EXPECT_EQ(firstCharactersWhole("abc", 0), "");
}
