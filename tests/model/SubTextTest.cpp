/*
 * Checks how text is cut to a width, with limits measured in the font itself.
 */
#include "model/SubText.h"

#include <gtest/gtest.h>

#include "engine/text/Font.h"
#include "model/AppConstants.h"

TEST(SubText, KeepsTheLongestBeginningThatFits) {
    constexpr float kSize = 40;
    const auto widthOf = [](const char* text) { return Font::get(AppConstants::kFont).measure(text, kSize); };
    bool isCut = true;
    EXPECT_EQ(Global::getSubText("小猫 goes home", kSize, widthOf("小猫 goes home"), &isCut), "小猫 goes home");
    EXPECT_FALSE(isCut);
    // One unit short of two characters with dots, so only one character stays.
    EXPECT_EQ(Global::getSubText("小猫 goes home", kSize, widthOf("小猫...") - 1, &isCut), "小...");
    EXPECT_TRUE(isCut);
    EXPECT_EQ(Global::getSubText("小猫", kSize, 0), "...");
}
