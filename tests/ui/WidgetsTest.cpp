#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/graphics/Capture.h"
#include "storage/MySqlite.h"
#include "support/BackgroundWork.h"
#include "support/Network.h"
#include "support/RecordingServer.h"
#include "support/UiTest.h"
#include "ui/HeadPicture.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/MyControlSlider.h"
#include "ui/MyEditBox.h"
#include "ui/MyScrollView.h"
#include "ui/RollingLabel.h"
#include "ui/ScrollHint.h"
#include "ui/TileMap.h"

namespace {

using testing::ElementsAre;
using KitWidgets = UiTest;

TEST_F(KitWidgets, AButtonComesBackToItsSizeAndColour) {
    int taps = 0;
    auto* button = addButton(scene, "surebtn01.png", kWinCenter, [&] { ++taps; });
    button->setScale(-2, 2);
    button->setColor(Palette::kGold);
    for (int press = 0; press < 2; ++press) {
        Input::touchBegan(0, kWinCenter);
        director->advance(0.15f);
        EXPECT_FLOAT_EQ(button->getScaleY(), 1.7f);
        Input::cancelTouches();
        director->step();
    }
    Input::touchBegan(0, kWinCenter);
    button->setEnabled(false);
    button->setEnabled(false);
    settle();
    Input::touchEnded(0, kWinCenter);
    EXPECT_EQ(taps, 0);
    EXPECT_FLOAT_EQ(button->getScaleX(), -2);
    EXPECT_EQ(findShown("surebtn01.png")->getDisplayedColor(), Palette::kDisabled);
    button->setEnabled(true);
    EXPECT_EQ(button->getColor(), Palette::kGold);
}

TEST_F(KitWidgets, ADisabledButtonGreysItsPictureButNotItsCaption) {
    auto* button = addButton(scene, "Claimed", "surebtn01.png", kWinCenter, {});
    button->setColor(Palette::kGold);
    EXPECT_EQ(findShown("Claimed")->getDisplayedColor(), Palette::kGold);
    button->setEnabled(false);
    EXPECT_EQ(findShown("surebtn01.png")->getDisplayedColor(), Palette::kDisabled);
    EXPECT_EQ(findShown("Claimed")->getDisplayedColor(), kWhite);
    button->setEnabled(true);
    EXPECT_EQ(findShown("Claimed")->getDisplayedColor(), Palette::kGold);
}

TEST_F(KitWidgets, ButtonsAreSilentWhileSomethingRecords) {
    addButton(scene, "surebtn01.png", kWinCenter, {});
    {
        RecordingFlag isRecording;
        isRecording = true;
        isRecording = true;
        tap(kWinCenter);
        EXPECT_THAT(Audio::played(), ElementsAre());
    }
    tap(kWinCenter);
    EXPECT_THAT(Audio::played(), ElementsAre("music/button.mp3"));
}

TEST_F(KitWidgets, CaptionsFitAndPricesShowTheirDiscount) {
    auto* button = MyButton::create("OK", "surebtn01.png");
    const float shortWidth = findShown("OK", button)->getWidth();
    button->setContent("Download everything");
    EXPECT_LT(findShown("Download everything", button)->getWidth(), button->getWidth());
    button->setContent("OK");
    EXPECT_EQ(findShown("OK", button)->getWidth(), shortWidth);

    EXPECT_TRUE(findShown("22", MyButton::createWithBuy(25, "diamond.png", true)));
    EXPECT_TRUE(findShown("x 25", MyButton::createWithBuy(25, "diamond.png", false)));
    EXPECT_FALSE(findShown("22", MyButton::createWithBuy(25, "", true)));
    EXPECT_TRUE(findShown("7", MyButton::createWithPropBuy(25, "", true, 7)));
}

// The price a child pays reads first and at one size on every button; the members' price is the smaller one after the
// crown, on a lilac tag of its own with the crown, and all of it stays on the pill.
TEST_F(KitWidgets, APriceButtonTellsTheVipPriceApart) {
    const auto contains = [](const Rect& outer, const Rect& inner) {
        return outer.minX() <= inner.minX() && outer.maxX() >= inner.maxX() && outer.minY() <= inner.minY() &&
               outer.maxY() >= inner.maxY();
    };
    const auto sizeOf = [](const Node* words) { return static_cast<const Label*>(words)->getFontSize(); };
    auto* cheap = MyButton::createWithPropBuy(2, "diamond.png", true, 1);
    auto* dear = MyButton::createWithPropBuy(200, "diamond.png", true, 180);
    EXPECT_EQ(sizeOf(findShown("2", cheap)), sizeOf(findShown("200", dear)));
    for (auto [button, full, vip] : {std::tuple{cheap, "2", "1"}, std::tuple{dear, "200", "180"}}) {
        const Rect paid = findShown(full, button)->getBoundingBox();
        const Rect crown = findShown("vipsmall01.png", button)->getBoundingBox();
        const Rect member = findShown(vip, button)->getBoundingBox();
        EXPECT_LT(sizeOf(findShown(vip, button)), sizeOf(findShown(full, button))) << full;
        EXPECT_LE(paid.maxX(), crown.minX()) << full;
        EXPECT_LE(crown.maxX(), member.minX()) << full;
        EXPECT_LE(member.maxX(), button->getContentSize().width) << full;
        const Rect tag = findShown("vipchip.png", button)->getBoundingBox();
        EXPECT_TRUE(contains(tag, crown) && contains(tag, member)) << full;
        EXPECT_LE(paid.maxX(), tag.minX()) << full;
        EXPECT_LE(tag.maxX(), button->getContentSize().width) << full;
    }
}

TEST_F(KitWidgets, ButtonsSideBySideShareTheSmallestCaption) {
    const auto shownSize = [](const Node* words) {
        return static_cast<const Label*>(words)->getFontSize() * words->getScale();
    };
    auto* wide = MyButton::create("surebtn01.png", "More room for stories", {320, 90}, 46, kWhite);
    auto* narrow = MyButton::create("refusebtn01.png", "Delete", {320, 90}, 46, kWhite);
    const float wideSize = shownSize(findShown("More room for stories", wide));
    ASSERT_LT(wideSize, shownSize(findShown("Delete", narrow)));
    MyButton::matchCaptions({narrow, wide});
    EXPECT_FLOAT_EQ(shownSize(findShown("Delete", narrow)), wideSize);
    EXPECT_FLOAT_EQ(shownSize(findShown("More room for stories", wide)), wideSize);
}

// Rows of 200 with a card of 160 in a view of 600 x 300 at (0, 200): the lower half of row 1 is cut off.
class KitList : public UiTest {
protected:
    void buildRow(Node* row, int index) {
        row->add(makeNineSlice("cellbg.png", {600, 160}), row->getCenter());
        addButton(row, "surebtn01.png", {130, 100}, [this, index] { events += fmt::format("button{} ", index); });
        fields[index] = row->add(MyEditBox::create({.size = {200, 100}}), {450, 100});
    }

    std::string events;
    std::map<int, MyEditBox*> fields;
    ListView* list = scene->add(ListView::create(
                                    {600, 300}, 200, [] { return 5; }, std::bind_front(&KitList::buildRow, this)),
                                {0, 200});
};

TEST_F(KitList, WhatIsScrolledAwayTakesNoTouch) {
    tap({130, 180});
    tap({450, 180});
    EXPECT_EQ(events, "");
    EXPECT_FALSE(fields[1]->hasFocus());
    tap({130, 220});
    tap({450, 220});
    EXPECT_EQ(events, "button1 ");
    EXPECT_TRUE(fields[1]->hasFocus());
}

TEST_F(KitList, OnlyATapFiresAndADragScrolls) {
    drag({130, 400}, {158, 400});
    drag({130, 400}, {159, 400});
    EXPECT_EQ(events, "button0 ");
    for (const int x : {130, 450}) {
        list->reloadData();
        drag({x, 370}, {x, 430});
        EXPECT_GT(list->getContentOffset().y, list->minContainerOffset().y + 30);
    }
    EXPECT_EQ(events, "button0 ");
    EXPECT_EQ(Input::getTextFocus(), nullptr);
}

TEST_F(KitList, ATapBetweenRowsChoosesNeither) {
    list->onRowTapped = [this](int index) { events += std::to_string(index); };
    for (const int y : {400, 305, 250}) tap({300, y});
    EXPECT_EQ(events, "01");
}

TEST_F(KitWidgets, AToolbarFollowsOnlyAFingerInsideItAndLessPastItsEnd) {
    auto* content = Node::create();
    content->setContentSize({300, 2000});
    auto* view = scene->add(MyScrollView::create({300, 800}, content));
    view->setDirection(ScrollView::Direction::Vertical);
    const auto offsetAfter = [&](Vec2 finger) {
        Input::touchMoved(0, finger);
        return view->getContentOffset().y;
    };
    Input::touchBegan(0, {100, 500});
    EXPECT_EQ(offsetAfter({100, 480}), 0);
    EXPECT_EQ(offsetAfter({100, 380}), -100);
    EXPECT_EQ(offsetAfter({500, 200}), -100);
    EXPECT_EQ(offsetAfter({100, 310}), 10);
    EXPECT_FLOAT_EQ(offsetAfter({100, 410}), 45);
}

// A greyed slider passes its colour on to its parts, which must not darken it a second time.
TEST_F(KitWidgets, ATintShowsOnceOnEveryPartAndARestyledLabelTakesItsColour) {
    auto* slider = scene->add(MyControlSlider::create("slider02.png", "slider01.png", "musicturn.png"), {500, 500});
    Global::setColor(slider, Palette::kDisabled);
    int parts = 0;
    const std::function<void(const Node*)> check = [&](const Node* node) {
        ++parts;
        EXPECT_EQ(node->getDisplayedColor().r, Palette::kDisabled.r);
        for (const Node* child : node->getChildren()) check(child);
    };
    check(slider);
    EXPECT_GT(parts, 2);

    auto* label = makeLabel("Stars", TextStyle{46, Palette::kBrown});
    setText(label, "Stars", TextStyle{46, kWhite});
    EXPECT_EQ(label->getTextColor().r, kWhite.r);
}

// Even lines keep the count of lines that the width gives, and no line is left with one short word.
TEST_F(KitWidgets, EvenLinesKeepTheirCountAndShareTheWords) {
    constexpr std::string_view kText = "This button takes you all the way back home.";
    const TextStyle plain = TextStyle{45, kWhite}.wrap(445);
    auto* ragged = makeLabel(kText, plain);
    auto* even = makeLabel(kText, plain.even());
    ASSERT_EQ(ragged->getLineCount(), 3);
    EXPECT_EQ(ragged->getLines().back().characters, U"home.");
    ASSERT_EQ(even->getLineCount(), 3);
    for (const auto& line : even->getLines()) EXPECT_GT(line.width, even->getWidth() / 2);

    // Text that fits on a line keeps it, and a shorter text set again takes the width once more.
    setText(even, "Back home.", plain.even());
    EXPECT_EQ(even->getLineCount(), 1);
    setText(even, kText, plain.even());
    EXPECT_EQ(even->getLineCount(), 3);
}

TEST_F(KitWidgets, ASliderReportsTheFingerButNotASilentValue) {
    auto* track = makeSprite("surebtn01.png");
    track->setContentSize({400, 20});
    auto* slider = scene->add(MyControlSlider::create(track, Sprite::create(), makeSprite("select.png")), {500, 500});
    slider->setRange(0, 100);
    std::vector<SliderEvent> events;
    using enum SliderEvent;
    for (const auto event : {TouchDown, TouchUpInside, TouchUpOutside, TouchCancel, ValueChanged})
        slider->addListener(event, [&, event] { events.push_back(event); });

    tap({600, 500});
    EXPECT_FLOAT_EQ(slider->getValue(), 75);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(ValueChanged, TouchDown, ValueChanged, TouchUpInside));
    drag({500, 500}, {1000, 500});
    EXPECT_EQ(slider->getValue(), 100);
    EXPECT_EQ(std::exchange(events, {}).back(), TouchUpOutside);
    slider->setMyValue(-5);
    scene->setVisible(false);
    tap({600, 500});
    EXPECT_EQ(slider->getValue(), 0);
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(KitWidgets, OnlyATextWiderThanItsBoxRollsAndItComesRoundAgain) {
    const float width = makeLabel("Rolling along")->getWidth();
    auto* still = scene->add(RollingLabel::create("Rolling along", width, 46, kWhite), kWinCenter);
    auto* rolling = scene->add(RollingLabel::create("Rolling along", 100, 46, kWhite), kWinCenter);
    const auto left = [](const Node* node) { return findShown("Rolling along", node)->getWorldBox().minX(); };
    const float start = left(rolling);
    director->advance(1);
    EXPECT_FLOAT_EQ(left(still), kWinCenter.x - width / 2);
    EXPECT_NEAR(left(rolling), start - 100, 0.1);
    director->advance(2 * (width + 60) / 100 + 1);
    EXPECT_NEAR(left(rolling), start - 200, 4);
}

TEST(TileMapTest, RowsCountFromTheTop) {
    const TileMap map{2, 2, {10, 10}, {{"ground", {1, 4, 7, 9}}}};
    EXPECT_EQ(Global::convertPosToMapPos(map, {15, 0}), Vec2(1, 1));
    const std::pair<Vec2, int> cases[] = {{{5, 15}, 1}, {{15, 15}, 2}, {{5, 0}, 3}, {{15, 5}, 0}, {{20, 15}, 0}};
    for (const auto& [point, tileClass] : cases) EXPECT_EQ(Global::convertPosToGid(map, "ground", point), tileClass);
}

}  // namespace

namespace {

using KitEmptyNote = UiTest;

// The note stands in the list's place only while it has no rows, and, until they have come, not before they could.
TEST_F(KitEmptyNote, ShowsOnlyWhileTheListIsEmpty) {
    std::vector<int> rows;
    const auto build = [](Node* row, int) { row->add(makeLabel("row", TextStyle{40})); };
    ListView* awaited = scene->add(ListView::create({600, 400}, 100, &rows, build), {0, 0});
    awaited->setEmptyNote("emptyfriends.png", "Nobody yet");
    EXPECT_FALSE(findShown("Nobody yet"));
    awaited->reloadData();
    const Node* note = findShown("Nobody yet");
    ASSERT_TRUE(note);
    const Rect box = note->getWorldBox();
    EXPECT_TRUE(awaited->getWorldBox().contains(box.origin) &&
                awaited->getWorldBox().contains({box.maxX(), box.maxY()}));
    rows = {1, 2};
    awaited->reloadData();
    EXPECT_FALSE(findShown("Nobody yet"));

    std::vector<int> none;
    ListView* loaded = scene->add(ListView::create({600, 400}, 100, &none, build), {800, 0});
    loaded->setEmptyNote("emptyfriends.png", "Nothing here", true);
    EXPECT_TRUE(findShown("Nothing here"));
}

using KitScrollHint = UiTest;

// The arrow stands under a list's lower right corner where its panel has room there, and inside that corner where the
// list reaches down to the panel's border, or a button or the edge of a picture (a box's strip) stands beneath it;
// either way it keeps off the border.
TEST_F(KitScrollHint, StaysInsideThePanelThatHoldsTheListAndOffAButtonOrAStrip) {
    enum class Beneath { Nothing, Button, Strip };
    struct Case {
        float listBottom;
        Beneath beneath;
        bool isBeneath;
    };
    for (const auto [listBottom, beneath, isBeneath] :
         {Case{120, Beneath::Nothing, true}, Case{40, Beneath::Nothing, false}, Case{120, Beneath::Button, false},
          Case{120, Beneath::Strip, false}}) {
        SCOPED_TRACE(testing::Message() << listBottom << " " << static_cast<int>(beneath));
        auto* panel = scene->add(makeNineSlice("universalbg.png", {800, 600}), kWinCenter);
        ListView* list = panel->add(ListView::create(
                                        {600, 400}, 100, [] { return 6; }, [](Node*, int) {}),
                                    {100, listBottom});
        // The strip that hangs under a chooser's box, along the list's foot.
        if (beneath == Beneath::Strip) panel->add(makeNineSlice("belowbg.png", {620, 26}), {400, listBottom - 13});
        addScrollHint(list);
        // Made after the list, as a screen's buttons often are.
        if (beneath == Beneath::Button) addButton(panel, "surebtn01.png", {640, 70}, {});
        director->step();
        const Node* arrow = findShown("scrollmore.png");
        ASSERT_TRUE(arrow);
        const Rect box = arrow->getWorldBox();
        const Rect frame = panel->getWorldBox();
        const Rect inner{frame.origin + Vec2{30, 30}, frame.size + Size{-60, -60}};
        EXPECT_TRUE(inner.contains(box.origin) && inner.contains({box.maxX(), box.maxY()}));
        const Rect view = list->getWorldBox();
        EXPECT_GT(box.center().x, view.center().x);
        EXPECT_EQ(box.maxY() <= view.minY() + 9, isBeneath);
        panel->removeFromParent();
        director->step();
    }
}

// The arrows on show, by where they stand in the window.
std::vector<Vec2> shownArrows(const Node* root = runningScene()) {
    std::vector<Vec2> found;
    if (!root->isVisible()) return found;
    if (root->describe() == "scrollmore.png") found.push_back(root->getWorldBox().center());
    for (const Node* child : root->getChildren()) std::ranges::copy(shownArrows(child), std::back_inserter(found));
    return found;
}

// A list that stands in a box of its own (a well, a hollow) whose foot lies just under the list's: the arrow stands
// below the box's rim, not across it and not over the rows.
TEST_F(KitScrollHint, StandsUnderTheFootOfTheBoxAroundTheList) {
    auto* panel = scene->add(makeNineSlice("universalbg.png", {800, 600}), kWinCenter);
    const Node* well = panel->add(makeNineSlice("readwell.png", {640, 440}), {400, 350});
    ListView* list = panel->add(ListView::create(
                                    {600, 400}, 100, [] { return 6; }, [](Node*, int) {}),
                                {100, 150});
    addScrollHint(list);
    director->step();
    const Node* arrow = findShown("scrollmore.png");
    ASSERT_TRUE(arrow);
    const Rect box = arrow->getWorldBox();
    EXPECT_LE(box.maxY(), well->getWorldBox().minY());
    EXPECT_GE(box.minY(), panel->getWorldBox().minY() + 30);
    EXPECT_GT(box.center().x, list->getWorldBox().center().x);
}

// The button to the next row, standing under a list, already says that there is more below: while it shows, that
// list's arrow gives way to it, so that no two marks pointing down stand under one list. A list beside it keeps its
// own.
TEST_F(KitScrollHint, GivesWayToTheNextRowButtonUnderItsList) {
    auto* panel = scene->add(makeNineSlice("universalbg.png", {1400, 700}), kWinCenter);
    const auto addList = [&](float left) {
        return panel->add(ListView::create(
                              {500, 400}, 100, [] { return 6; }, [](Node*, int) {}),
                          {left, 200});
    };
    ListView* beside = addList(100);
    ListView* above = addList(800);
    // Hidden until a row is chosen, as the screens have it.
    MyButton* next = addButton(panel, kNextRowPicture, {1050, 110}, {});
    next->setVisible(false);
    addScrollHint(beside);
    addScrollHint(above);
    director->step();
    EXPECT_EQ(shownArrows().size(), 2u);

    next->setVisible(true);
    director->step();
    const std::vector<Vec2> arrows = shownArrows();
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_LT(arrows.front().x, beside->getWorldBox().maxX());

    next->setVisible(false);
    director->step();
    EXPECT_EQ(shownArrows().size(), 2u);
}

using KitHeads = UiTest;

// A head that is still on its way shows the default one, and the user's own as soon as it is stored, in every place
// that shows it, without the screen building it again.
TEST_F(KitHeads, AHeadThatComesLateReplacesTheDefaultWhereverItIsShown) {
    // The head is asked for of a server of the test's own, so that no request is left going out when the test ends.
    RecordingServer server;
    const NetworkSession session(server.address());
    const Node* row = scene->add(makeHeadPicture("fern"), {500, 540});
    const Node* card = scene->add(makeHeadPicture("fern", {200, 200}), {1300, 540});
    const auto middleOf = [](const Node& head) {
        const Rect box = head.getWorldBox();
        return Capture::node(head, 1, box)
            .getPixel(static_cast<int>(box.size.width / 2), static_cast<int>(box.size.height / 2));
    };
    constexpr Color kRed{230, 20, 20};
    ASSERT_NE(middleOf(*row), kRed);

    ASSERT_TRUE(MySqlite::saveOtherUserHead("fern", Image(64, 64, kRed).encodePng()));
    for (const Node* head : {row, card}) {
        const Color middle = middleOf(*head);
        EXPECT_NEAR(middle.r, kRed.r, 8);
        EXPECT_NEAR(middle.g, kRed.g, 8);
        EXPECT_NEAR(middle.b, kRed.b, 8);
    }
    // A head stored before it is asked for is shown from its file.
    ASSERT_TRUE(MySqlite::saveOtherUserHead("pip", Image(64, 64, kRed).encodePng()));
    EXPECT_NEAR(middleOf(*scene->add(makeHeadPicture("pip"), {900, 200})).r, kRed.r, 8);
    deliverResults();
    const auto requests = server.takeRequests();
    EXPECT_THAT(requests, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(requests,
                testing::Each(testing::Field(&RecordingServer::Request::body, testing::HasSubstr("fern.png"))));
}

}  // namespace
