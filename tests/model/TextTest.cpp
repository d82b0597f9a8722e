/*
 * Checks the app's wordings: the named texts, the XML tables behind them, the word list and the
 * length of the guides. Tables are looked up along the file search path, so a test can put an
 * updated one in front of the packaged one.
 */
#include "model/Text.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/files/Files.h"
#include "engine/nodes/Label.h"
#include "model/AppConstants.h"
#include "support/LogCapture.h"
#include "support/Package.h"
#include "support/TempFolder.h"

namespace {

// The package is set up again after each test, so that a search path added by one does not reach
// the next.
class Texts : public testing::Test {
protected:
    Texts() { usePackage(); }
    ~Texts() override { usePackage(); }
};

// The content goes in unescaped, so it must hold no markup.
std::string entry(int id, std::string_view content) {
    return fmt::format("<dict><key>id</key><integer>{}</integer><key>content</key><string>{}</string></dict>", id,
                       content);
}

}  // namespace

TEST_F(Texts, ANamedTextActsAsItsWordingWithBlanksAndLineBreaksKept) {
    std::string text = Text::tunePrefix;
    text += Text::ok;
    EXPECT_EQ(text, "Tune OK");
    text = Text::calendarAfterMonth;
    EXPECT_EQ(text, " ");
    EXPECT_EQ(Text::vipPriceTail, "\n");
    EXPECT_EQ("<" + Text::askPayHead + std::string(" 5 ") + Text::yuanUnit + Text::askPayTail, "<Pay 5 ¥?");
    EXPECT_EQ(Text::contractPhone + Text::fieldMissingTail, "Phone is missing.");
    EXPECT_EQ(fmt::format("{}: {:>4}", Text::page1.after(2), Text::ok), "Page 3:   OK");
    EXPECT_EQ(Global::readHelpXml(1), Text::guideNext);
}

TEST_F(Texts, AnUpdatedTableTakesOverAndItsFirstMatchWins) {
    // Taken before the update and compared at the end: the view must stay valid while the table is
    // replaced.
    const std::string_view packaged = Text::ok;
    TempFolder updates;
    Files::addSearchPath(updates.path());
    // The second round rewrites the same file, so a table kept from the first would give the old
    // wording.
    for (const auto* wording : {"Yes", "Yes please"}) {
        // An entry without an id comes first and must be skipped.
        const auto entries = "<dict/>" + entry(25, wording) + entry(25, "second");
        ASSERT_TRUE(Files::write(updates.path() + "desc.xml", "<plist><array>" + entries + "</array></plist>"));
        EXPECT_EQ(Global::readXml(25), wording);
    }
    EXPECT_EQ(packaged, "OK");
}

TEST_F(Texts, AMissingTextIsEmptyAndReported) {
    LogCapture log;
    EXPECT_EQ(Global::readXml(9999), "");
    EXPECT_EQ(Global::readXml(1, "absent.xml"), "");
    EXPECT_THAT(log.lines, testing::ElementsAre("missing text: desc.xml #9999", "missing text: absent.xml #1"));
}

TEST_F(Texts, TheWordListIsGbkAndSparesInnocentWords) {
    auto list = Files::read("sensitiveWords_gbk.txt");
    std::erase(list, '\n');
    EXPECT_THAT(list, testing::HasSubstr(",\xBB\xEC\xB5\xB0,"));
    EXPECT_THAT(list, testing::HasSubstr(",bastard,Bastard,BASTARD,"));
    const auto innocent =
        "Hello class, assistant Dickens sniggered at a peacock, a cockatoo, a raccoon and a pussycat in Scunthorpe, "
        "Essex. Grapes, spices, shiitake, butter, a cucumber, a scrap, a shell, a title, skills and a swanky canal." +
        Files::read("agreement.txt");
    std::istringstream words(list);
    // An empty piece, as two commas in a row would make, fails as well, because an empty string is
    // found at position 0.
    for (std::string word; std::getline(words, word, ',');) EXPECT_EQ(innocent.find(word), innocent.npos) << word;
}

TEST_F(Texts, EveryGuideFitsThreeLinesOfItsBubble) {
    constexpr int kGuides = 38;
    for (int id = 1; id <= kGuides + 1; ++id) {
        const Strong<Label> label = Label::create(Global::readHelpXml(id), AppConstants::kFont, 45);
        label->setMaxLineWidth(445);
        EXPECT_LE(label->getLineCount(), 3) << Global::readHelpXml(id);
        // An empty text would pass the limit of three lines, so there must be at least one.
        EXPECT_GT(label->getLineCount(), 0) << id;
    }
}
