#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "model/Text.h"
#include "model/UserInfo.h"
#include "screens/crowdfunding/CrowdfundingAddLayer.h"
#include "screens/crowdfunding/CrowdfundingLayer.h"
#include "screens/crowdfunding/ShowCrowdfundingLayer.h"
#include "storage/MySqlite.h"
#include "support/UiTest.h"
#include "support/WriteFaults.h"
#include "ui/Layers.h"

namespace {

constexpr int kGuides = 38;

class Crowdfunding : public UiTest {
protected:
    Crowdfunding() {
        TestDatabases::signInVisitor();
        // A guide would keep the taps from the screen.
        for (int number = 1; number <= kGuides; ++number)
            UserInfo::getInstance()->addOwned(propListId(PropListId::Help, number));
        // The lists are given before the screen asks the server, which is not there.
        screen = showLayer(CrowdfundingLayer::create());
    }

    static std::vector<Record::CrowdfundingStrInfo> projects(int count) {
        std::vector<Record::CrowdfundingStrInfo> list;
        for (int number = 1; number <= count; ++number)
            list.push_back({.crowdfundingId = fmt::format("p{}", number),
                            .title = fmt::format("Project {}", number),
                            .desc = fmt::format("About {}", number),
                            .itemDescList = fmt::format("Item of {}", number),
                            .status = CrowdfundingStatus::Funding});
        return list;
    }

    // The edit box whose placeholder or text this is.
    void typeInto(std::string_view shown, const std::string& text) {
        const Node* label = findShown(shown);
        ASSERT_TRUE(label) << shown;
        tap(label->getParent()->getParent()->getWorldBox().center());
        director->step();
        Input::textTyped(text);
        director->step();
    }

    CrowdfundingLayer* screen = nullptr;
};

TEST_F(Crowdfunding, NextGoesOnFromARowThatIsScrolledAway) {
    screen->getAllCrowdfundingListSuccess(projects(8));
    settle();
    ASSERT_TRUE(findShown("About 1"));
    tapOn("Project 1");
    settle();
    // The first row, which is chosen, leaves the list's view.
    drag({600, 300}, {600, 900});
    settle();

    tapOn("buttondown.png");
    settle();
    EXPECT_TRUE(findShown("About 2"));
    for (int number = 3; number <= 8; ++number) {
        tapOn("buttondown.png");
        settle();
        EXPECT_TRUE(findShown(fmt::format("About {}", number)));
    }
    EXPECT_FALSE(findShown("buttondown.png")) << "the last row has no next";
}

TEST_F(Crowdfunding, AFormThatCannotStoreItsProjectStaysAndListsNothing) {
    screen->getAllCrowdfundingListSuccess({});
    auto* form = CrowdfundingAddLayer::create();
    screen->getContentNode()->addChild(form, 0, ChildTag::CrowdfundingAdd);
    settle();
    typeInto(Text::projectTitlePlaceholder, "Moon");
    typeInto(Text::projectBriefPlaceholder, "Craters");
    {
        WriteFault fault(WriteFault::Kind::FailFromThenOn, 1);
        form->saveCallback();
        settle();
    }
    EXPECT_TRUE(findShown(Text::submitFailed));
    EXPECT_EQ(device.askUserDatabase("select count(*) from t_crowdfunding_info"), "0");
    EXPECT_FALSE(form->isSaved());
    EXPECT_EQ(form->getTexts()[0], "Moon");
    tapOn(Text::tabProjectsMine);
    settle();
    EXPECT_TRUE(findShown(Text::newProjectTitle)) << "the form is still there";
    EXPECT_FALSE(findShown("Moon") && !findShown("Craters")) << "and the list of the user's own is empty";

    // The next try keeps it, once, and lists it among the user's own.
    director->advance(3);
    form->saveCallback();
    director->advance(1);
    EXPECT_TRUE(findShown(Text::projectSaved));
    EXPECT_EQ(device.askUserDatabase("select title from t_crowdfunding_info"), "Moon");
    EXPECT_EQ(device.askUserDatabase("select desc from t_crowdfunding_info"), "Craters");
}

// The panel shows one thing: a row looks chosen only while its project, not the new project's form, is shown.
TEST_F(Crowdfunding, WhileTheNewFormIsShownNoRowLooksChosen) {
    UserInfo::getInstance()->loginKind = LoginKind::WeChat;
    screen->getAllCrowdfundingListSuccess(projects(2));
    settle();
    ASSERT_TRUE(findShown("crowdchosen.png"));
    tapOn("addbtn02.png");
    settle();
    ASSERT_TRUE(findShown(Text::newProjectTitle));
    EXPECT_FALSE(findShown("crowdchosen.png"));
    tapOn(Text::tabProjectsMine);
    tapOn(Text::tabProjectsAll);
    settle();
    EXPECT_FALSE(findShown("crowdchosen.png")) << "the form stays over a change of tab";

    // The chosen row itself, tapped again, takes the form's place.
    tapOn("Project 1");
    settle();
    EXPECT_FALSE(findShown(Text::newProjectTitle));
    EXPECT_TRUE(findShown("About 1"));
    EXPECT_TRUE(findShown("crowdchosen.png"));
}

// The changing form shows a project's own lines; the rows left empty close up, and a blank is a line.
TEST_F(Crowdfunding, ItemLinesCloseUpAndKeepTheirBlanks) {
    const Record::CrowdfundingInfo project{
        .crowdfundingId = "p1", .title = "Moon", .desc = "Craters", .itemInfo = {{1, "Flag"}, {2, ""}, {3, " "}}};
    auto* form = CrowdfundingAddLayer::create(project);
    showLayer(form);
    settle();
    EXPECT_TRUE(findShown("Flag"));
    EXPECT_TRUE(findShown("Craters"));
    const auto items = form->getCrowdfundingItemInfoList();
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0], (Record::CrowdfundingItemInfo{1, "Flag"}));
    EXPECT_EQ(items[1], (Record::CrowdfundingItemInfo{2, " "}));
}

// The detail of one's own project takes the changes of its own id only, and stays unsent when the sending fails.
TEST_F(Crowdfunding, TheOwnProjectsDetailTakesItsOwnChangesAndItsSending) {
    const Record::CrowdfundingInfo project{.crowdfundingId = "p1",
                                           .uid = UserInfo::getInstance()->uid,
                                           .title = "Moon",
                                           .desc = "Craters",
                                           .itemInfo = {{1, "Flag"}},
                                           .submitTime = "2024-01-05 10:00:00"};
    ASSERT_TRUE(MySqlite::user()->insertCrowdfundingInfo(project));
    // The user's projects are read when the screen asks the server.
    settle();
    screen->getAllCrowdfundingListSuccess({});
    settle();
    tapOn(Text::tabProjectsMine);
    settle();
    auto* detail = screen->getMyProjectDetail();
    ASSERT_TRUE(detail);
    EXPECT_TRUE(findShown("Flag"));

    auto other = project;
    other.crowdfundingId = "p2";
    other.desc = "Rings";
    detail->updateCrowdInfo(other);
    settle();
    EXPECT_TRUE(findShown("Craters"));
    EXPECT_FALSE(findShown("Rings"));

    auto changed = project;
    changed.desc = "Craters and a very long description that takes a second line, and then a third line as well";
    changed.itemInfo = {{1, "Flag"}, {2, "Moon cat"}};
    detail->updateCrowdInfo(changed);
    settle();
    EXPECT_TRUE(findShown(changed.desc));
    EXPECT_TRUE(findShown("Moon cat"));

    detail->submitResult(false);
    settle();
    EXPECT_TRUE(findShown(Text::submitFailed));
    EXPECT_TRUE(findShown(Text::modify));
    EXPECT_EQ(device.askUserDatabase("select status from t_crowdfunding_info"), "0");

    detail->submitResult(true);
    settle();
    EXPECT_FALSE(findShown(Text::modify));
    EXPECT_TRUE(findShown(Text::projectInReview));
    EXPECT_EQ(device.askUserDatabase("select status from t_crowdfunding_info"), "1");
}

}  // namespace

namespace {

// A screen of its own: here the tour of the lists has been seen, but not the new-project button.
class CrowdfundingGuides : public UiTest {
protected:
    CrowdfundingGuides() {
        TestDatabases::signInVisitor();
        for (int number = 1; number <= kGuides; ++number)
            if (number != toInt(GuideId::AddCrowdfunding))
                UserInfo::getInstance()->addOwned(propListId(PropListId::Help, number));
    }

    bool offersNewProjectGuide() {
        removeLayer<CrowdfundingLayer>();
        auto* screen = showLayer(CrowdfundingLayer::create());
        screen->getAllCrowdfundingListSuccess({{.crowdfundingId = "p1", .title = "Moon"}});
        settle();
        return screen->getChildByTag(ScreenTag::Guide) != nullptr;
    }
};

}  // namespace

TEST_F(CrowdfundingGuides, OneWhoLeftDuringTheTourIsShownTheNewProjectButtonButNeverAsAVisitor) {
    EXPECT_FALSE(offersNewProjectGuide()) << "a visitor can't start a project";
    UserInfo::getInstance()->loginKind = LoginKind::WeChat;
    EXPECT_TRUE(offersNewProjectGuide());
}
