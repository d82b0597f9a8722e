#include <gtest/gtest.h>

#include "engine/text/Font.h"
#include "model/AppConstants.h"
#include "screens/editor/ChooseClassifyLayer.h"

TEST(ChooseClassify, WritesTheChosenTagsAsALineOfWords) {
    const ChooseClassifyLayer::TagList tags{{1, "Animals"}, {2, "Friends"}, {3, "Nature"}};
    const auto widthOf = [](const char* text) { return Font::get(AppConstants::kFont).measure(text, 46); };
    const struct {
        std::vector<int> ids;
        float width;
        std::string shown;
    } cases[] = {
        {{1, 2}, 1000, "Animals, Friends"},
        {{2, 9, 1}, 1000, "Friends, Animals"},
        {{}, 1000, ""},
        // Whole names, and the dots after the last that fits, never after a comma, a blank or part of a name.
        {{1, 2, 3}, widthOf("Animals, Friends, Nature") - 1, "Animals, Friends..."},
        {{1, 2, 3}, widthOf("Animals, Friends...") - 1, "Animals..."},
        // Only a first name too long for the field is cut.
        {{3, 1}, widthOf("Natu...") - 1, "Nat..."},
    };
    for (const auto& [ids, width, shown] : cases)
        EXPECT_EQ(ChooseClassifyLayer::getClassifyStr(ids, tags, width), shown) << width;
}
