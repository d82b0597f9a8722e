#include "engine/nodes/Label.h"

#include "engine/DrawingTest.h"
#include "engine/text/Font.h"

using LabelTest = DrawingTest;

TEST_F(LabelTest, BreaksLines) {
    struct Case {
        std::string text;
        std::string widthOf;  // Empty stands for a width of 1.
        std::vector<std::u32string> lines;
    };
    const Case cases[] = {
        {"one two one", "one two", {U"one two", U"one"}},
        {"one two", "one tw", {U"one", U"two"}},
        {"one    one", "one  ", {U"one", U"one"}},
        {"aaaaaaa", "aaa", {U"aaa", U"aaa", U"a"}},
        {"a\n\na\n", "aaa", {U"a", U"", U"a", U""}},
        {"从前有座山", "从前有", {U"从前有", U"座山"}},
        {"从前有，座", "从前有", {U"从前", U"有，座"}},
        {"a 山b", "", {U"a", U" ", U"山", U"b"}},
        {"\xE5\xB1 \x80", "aaaaaaaa", {U"\uFFFD \uFFFD"}},
        {"", "a", {}},
        // English breaks between words, and a stop or a comma never begins a line.
        {"the rabbit, the fox", "the rabbit", {U"the", U"rabbit,", U"the fox"}},
        {"a big tree.", "a big tree", {U"a big", U"tree."}},
        {"ice-cream", "ice-crea", {U"ice-", U"cream"}},
        {"Panda finds a big tree.", "Panda finds a", {U"Panda finds a", U"big tree."}},
        // A word longer than the line is cut, but not before its comma.
        {"abcdef, b", "abcdef", {U"abcde", U"f, b"}},
        // Emoji sequences stay whole: a family joined by ZWJ, a skin tone, a flag.
        {"a \U0001F468\u200D\U0001F469\u200D\U0001F467 b",
         "a ",
         {U"a", U"\U0001F468\u200D\U0001F469\u200D\U0001F467", U"b"}},
        {"\U0001F44B\U0001F3FD\U0001F1EC\U0001F1E7", "", {U"\U0001F44B\U0001F3FD", U"\U0001F1EC\U0001F1E7"}},
    };
    for (const auto& [text, widthOf, expected] : cases) {
        auto* label = Label::create(text, kFont, 46);
        label->setMaxLineWidth(std::max(Font::get(kFont).measure(widthOf, 46), 1.0f));
        std::vector<std::u32string> lines;
        for (const TextLine& line : label->getLines()) lines.push_back(line.characters);
        EXPECT_EQ(lines, expected) << text;
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(LabelTest, SizeFollowsEveryChangeAtOnce) {
    auto* label = Label::create("从前有座山", kFont, 40);
    EXPECT_NEAR(label->getWidth(), 200, 0.1);
    label->setMaxLineWidth(130);
    label->setLineHeight(56);
    EXPECT_NEAR(label->getWidth(), 120, 0.1);
    EXPECT_EQ(label->getHeight(), 112);
    label->setDimensions({90, 0});
    EXPECT_EQ(label->getContentSize(), Size(90, 168));
    label->setString("");
    EXPECT_EQ(label->getHeight(), 0);
}

TEST_F(LabelTest, CaretAndPointAgree) {
    auto* label = Label::create("once upon\na time", kFont, 40);
    label->setDimensions({120, 300});
    label->setAlignment(TextAlign::Center, VerticalAlign::Center);
    for (std::size_t index = 0; index <= label->getStringLength(); ++index)
        EXPECT_EQ(label->getCaretIndexAt(label->getCaretPosition(index) + Vec2{1, 10}), index);
    EXPECT_EQ(label->getCaretIndexAt({999, -999}), label->getStringLength());
}

TEST_F(LabelTest, InkLiesInTheBoxAndTheOutlineSurroundsIt) {
    auto* label = scene->add(Label::create("Hjg山", kFont, 100), {200, 200});
    label->setTextColor(kRed);
    label->setOutline(kBlue, 6);
    shoot();
    const auto extentOf = [&](Color color) {
        std::array extent{kSide, kSide, 0, 0};
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                if (at(x, y) == color)
                    extent = {std::min(extent[0], x), std::min(extent[1], y), std::max(extent[2], x),
                              std::max(extent[3], y)};
        return extent;
    };
    const auto ink = extentOf(kRed);
    const auto outline = extentOf(kBlue);
    EXPECT_TRUE(label->getWorldBox().contains({ink[0], ink[1]}) && label->getWorldBox().contains({ink[2], ink[3]}));
    for (int side = 0; side < 4; ++side) EXPECT_NEAR(outline[side] - ink[side], side < 2 ? -6 : 6, 1) << side;
}

// Emoji were stored right, and drawn as the empty box of a character that the font lacks.
TEST_F(LabelTest, WhatTheFontLacksIsDrawnFromTheFallback) {
    Font& font = Font::get(kFont);
    Font& fallback = Font::get(Font::kFallbackFile);
    const auto box = font.getGlyph(U'\uE000', 40, 0)->coverage;
    for (const char32_t emoji : {U'🐱', U'🌈', U'😀'}) {
        const auto glyph = font.getGlyph(emoji, 40, 0)->coverage;
        EXPECT_EQ(glyph, fallback.getGlyph(emoji, 40, 0)->coverage);
        EXPECT_NE(glyph, box);
        EXPECT_EQ(font.getAdvance(emoji, 40), fallback.getAdvance(emoji, 40));
    }
    EXPECT_NE(font.getGlyph(U'A', 40, 0)->coverage, fallback.getGlyph(U'A', 40, 0)->coverage);
    // The selector that asks for an emoji's coloured form, and the joiner of two.
    for (const char32_t invisible : {U'\uFE0F', U'\u200D'}) {
        EXPECT_EQ(font.getAdvance(invisible, 40), 0);
        EXPECT_TRUE(font.getGlyph(invisible, 40, 0)->coverage.empty());
    }
}

// The canvas and the player drew emoji as thin outlines in the text's colour.
TEST_F(LabelTest, EmojiOfTheSetAreDrawnInColourAndWhole) {
    Font& font = Font::get(kFont);
    const float emoji = font.measure(U"\U0001F431", 80);
    EXPECT_NEAR(emoji, 88, 0.5);
    // A skin tone is a part of its hand; a family that the set lacks is drawn as the three that it joins.
    EXPECT_EQ(font.measure(U"\U0001F44B\U0001F3FD", 80), emoji);
    EXPECT_EQ(font.measure(U"\U0001F468\u200D\U0001F469\u200D\U0001F467", 80), 3 * emoji);
    // Text by default stays text.
    EXPECT_EQ(font.measure(U"#", 80), font.getAdvance(U'#', 80));

    auto* label = scene->add(Label::create("\U0001F431", kFont, 80), {200, 200});
    label->setTextColor(kBlue);
    shoot();
    int orange = 0;
    int blue = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const Color pixel = at(x, y);
            orange += pixel.r > 200 && pixel.g > 100 && pixel.g < 220 && pixel.b < 100;
            blue += pixel == kBlue;
        }
    EXPECT_GT(orange, 1000);
    EXPECT_EQ(blue, 0);
}

TEST_F(LabelTest, DamagedFontStillMeasures) {
    write("bad.ttf", "not a font");
    EXPECT_GT(scene->add(Label::create("text", "bad.ttf", 40), {99, 99})->getWidth(), 0);
    Label::create("more", "bad.ttf", 20);
    shoot();
    EXPECT_EQ(log.errors.size(), 1u);
}
