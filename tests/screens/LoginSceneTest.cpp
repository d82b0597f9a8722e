// A new visitor's name: random values stand for digits through the row "1234567890".
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "screens/startup/LoginScene.h"

TEST(VisitorName, EachDrawnValueIsAPlaceInTheRowOfDigits) {
    // The value modulo 10 is the place, and the last place holds 0: 9 gives 0, and 10 starts again
    // at 1. UINT_MAX is 4294967295, so place 5 gives 6; a signed conversion would lose that.
    constexpr std::pair<unsigned, char> kCases[] = {
        {0, '1'}, {1, '2'}, {4, '5'}, {8, '9'}, {9, '0'}, {10, '1'}, {19, '0'}, {UINT_MAX, '6'},
    };
    for (const auto& [drawn, digit] : kCases) EXPECT_EQ(LoginScene::visitorDigit(drawn), digit) << drawn;
}

TEST(VisitorName, IsEightDigits) {
    const std::string name = LoginScene::createVisitorName();
    EXPECT_EQ(name.size(), 8);
    EXPECT_TRUE(std::ranges::all_of(name, [](char letter) { return letter >= '0' && letter <= '9'; })) << name;
}
