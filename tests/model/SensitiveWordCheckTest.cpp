/*
 * Loads small GBK word lists from a temporary file and checks which parts of a UTF-8 text are
 * masked, and that isSensitiveWord() agrees with the masking.
 */
#include "model/SensitiveWordCheck.h"

#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

SensitiveWordCheck checkerFor(const std::string& list) {
    TempFolder folder;
    EXPECT_TRUE(Files::write(folder.path() + "words.txt", list));
    SensitiveWordCheck checker;
    checker.LoadWordsFromGBKFile(folder.path() + "words.txt");
    return checker;
}

}  // namespace

TEST(SensitiveWordCheck, MasksListedWordsAndLeavesAllElse) {
    const std::string longWord(100, 'w');
    const std::string longText(5000, '.');
    // The first word is 笨蛋, and the second is no GBK.
    const auto checker = checkerFor("\xb1\xbf\xb5\xb0,\xff\xff,AB,ABC,,ba\nd,BCD," + longWord + ",last");
    // Of AB and ABC the shorter wins, and the search goes on behind it, so BCD is not found in
    // "ABCD". A Chinese character gets two asterisks, a line break within a listed word is
    // dropped, and the final word counts only if a comma follows it.
    const std::pair<std::string, std::string> cases[] = {
        {"你好 Bad ba", "你好 Bad ba"},
        {"小笨蛋!", "小****!"},
        {"ABCD", "**CD"},
        {"😀 bad 😀笨蛋", "😀 *** 😀****"},
        {"\xe5"
         "bad",
         "\xe5***"},
        {longText + "bad", longText + "***"},
        {longWord, std::string(100, '*')},
        {"last", "last"},
        {"", ""},
    };
    for (const auto& [text, masked] : cases) {
        EXPECT_EQ(checker.getCheckSensitiveWord(text), masked);
        EXPECT_EQ(checker.isSensitiveWord(text), text != masked) << text;
    }
}

TEST(SensitiveWordCheck, AListThatIsTooLargeGivesNoWords) {
    LogCapture log;
    // The list is 4 + 131068 = 131072 bytes, and at that size not even its first word is taken.
    EXPECT_FALSE(checkerFor("bad," + std::string(131068, ',')).isSensitiveWord("bad"));
    EXPECT_THAT(log.errors, testing::ElementsAre("file too large"));
}
