/*
 * Checks menus, tables, edit boxes and rich text, mostly by sending touches, keys, wheel turns and
 * typed text through Input and letting the director run frames until the effect has settled. The
 * table and edit box fixtures put one widget into the scene before each test. TableTest is also
 * the table's data source and delegate, so a test changes heights, reloads, and reads back what
 * was touched or scrolled. The y axis points up: a list longer than its view has its lowest
 * offset, the view's height minus the content's, at its top, and 0 at its foot.
 */
#include <gmock/gmock.h>
#include <cmath>

#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemToggle.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/TableView.h"
#include "support/SceneTest.h"

namespace {

using testing::ElementsAre;

constexpr char kFont[] = "fonts/ZAREZ.TTF";

Node* box(Size size) {
    auto* node = Node::create();
    node->setContentSize(size);
    return node;
}

using MenuTest = SceneTest;

// The row is 100 + 40 + 200 = 340 wide, so the first item is centred at -170 + 50 = -120, or 380
// in the scene, and the second covers 470 to 670. The tap at 450 falls into the gap and gives
// nothing. Sliding from the first item to the second gives b without another dot, and lifting
// above the row leaves the dot alone.
TEST_F(MenuTest, FiresTheItemOnWhichTheFingerIsLiftedAfterSayingThatItIsPressed) {
    std::string fired;
    auto* menu = Menu::create({MenuItem::create(box({100, 50}), [&] { fired += 'a'; }),
                               MenuItem::create(box({200, 50}), [&] { fired += 'b'; })});
    menu->onPress = [&] { fired += '.'; };
    scene->add(menu, {500, 500})->alignItemsHorizontally(40);
    EXPECT_EQ(menu->getChildren()[0]->getPosition(), Vec2(-120, 0));
    tap({380, 500});
    tap({450, 500});
    drag({380, 500}, {570, 500});
    drag({380, 500}, {380, 700});
    EXPECT_EQ(fired, ".a.b.");
}

TEST_F(MenuTest, TakesNothingOnceItCannotBeUsedEvenUnderAFinger) {
    // Each way puts the menu or its item out of use between a touch and its lift. The extra node
    // above the menu is there to be hidden as its parent.
    const std::function<void(Menu*, MenuItem*)> ways[] = {
        [](Menu* menu, MenuItem*) { menu->setEnabled(false); },
        [](Menu* menu, MenuItem*) { menu->getParent()->setVisible(false); },
        [](Menu* menu, MenuItem*) { menu->pause(); },
        [](Menu*, MenuItem* item) { item->setEnabled(false); },
        [](Menu*, MenuItem* item) { item->setVisible(false); },
        [](Menu*, MenuItem* item) { item->removeFromParent(); },
    };
    for (const auto& takeAway : ways) {
        int fired = 0;
        auto* item = MenuItem::create(box({100, 100}), [&] { ++fired; });
        auto* menu = scene->add(Node::create())->add(Menu::create({item}), kWinCenter);
        // This tap shows that the item works, and it is the one firing counted below.
        tap(kWinCenter);
        Input::touchBegan(0, kWinCenter);
        takeAway(menu, item);
        director->step();
        Input::touchEnded(0, kWinCenter);
        tap(kWinCenter);
        EXPECT_EQ(fired, 1);
        // The callback refers to this round's fired, so the menu must not stay in the scene after
        // the round.
        scene->removeAllChildren();
    }
}

// Finger 1 holds the toggle while a tap comes and goes without effect; lifting finger 1 turns it
// to 1, and the next tap back to 0. The callback reads the index, so it sees these values only if
// the turn comes first. Setting the index from code must not call back.
TEST_F(MenuTest, AToggleTurnsBeforeItCallsBackAndIgnoresASecondFinger) {
    std::vector<int> seen;
    auto* toggle = MenuItemToggle::create({box({80, 80}), box({80, 80})});
    toggle->setCallback([&] { seen.push_back(toggle->getSelectedIndex()); });
    scene->addChild(Menu::create({toggle}));
    Input::touchBegan(1, kWinCenter);
    tap(kWinCenter);
    Input::touchEnded(1, kWinCenter);
    tap(kWinCenter);
    toggle->setSelectedIndex(1);
    EXPECT_THAT(seen, ElementsAre(1, 0));
}

// Rows of 100 in a view of 400 x 300 at the window's origin.
class TableTest : public SceneTest, public TableViewDataSource, public TableViewDelegate {
protected:
    // The delegate is set once table holds its pointer, because scrollViewDidScroll reads the
    // offset through it, and before the load, so that highestOffset records where the load leaves
    // the list.
    TableTest() {
        table->setDelegate(this);
        table->reloadData();
    }

    int numberOfCellsInTableView(TableView*) override { return std::ssize(heights); }
    // at() throws if the table asks for a row that does not exist, which fails the test.
    Size tableCellSizeForIndex(TableView*, int index) override { return {400, heights.at(index)}; }
    TableViewCell* tableCellAtIndex(TableView*, int) override {
        // A cell gets its child only when it is made, so a reused one must come back with exactly
        // one.
        if (auto* cell = table->dequeueCell()) return cell;
        ++cellsMade;
        auto* cell = TableViewCell::create();
        cell->addChild(Node::create());
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
    void scrollViewDidScroll(ScrollView*) override { highestOffset = std::max(highestOffset, offset()); }

    float offset() const { return table->getContentOffset().y; }
    std::vector<int> rowsInView() const {
        std::vector<int> rows;
        // The bound must stay above the largest number of rows in a test, which is 25.
        for (int row = 0; row < 30; ++row)
            if (table->cellAtIndex(row)) rows.push_back(row);
        return rows;
    }

    std::vector<float> heights = std::vector<float>(20, 100);
    std::vector<int> touched;
    int cellsMade = 0;
    float highestOffset = -1e6;
    // Declared last because create() is handed this: the rows above are ready even if it asks for
    // them at once.
    TableView* table = scene->add(TableView::create(this, {400, 300}));
};

// Twenty rows make 2000, so the top is at 300 - 2000 = -1700. Steps of 50 stop halfway through a
// row at every other offset, where four rows show, hence four cells for the whole way.
TEST_F(TableTest, HoldsOnlyTheRowsInViewAndReusesCells) {
    EXPECT_EQ(offset(), -1700);
    EXPECT_EQ(highestOffset, -1700);
    EXPECT_THAT(rowsInView(), ElementsAre(0, 1, 2));
    for (int y = -1700; y <= 0; y += 50) table->setContentOffset({0, y});
    EXPECT_THAT(rowsInView(), ElementsAre(17, 18, 19));
    EXPECT_EQ(cellsMade, 4);
    for (int row : rowsInView()) EXPECT_EQ(table->cellAtIndex(row)->getChildren().size(), 1u) << row;
    // A row above the view comes to its top edge, and one below, such as row 8 next, to its foot,
    // so the list moves no further than it must.
    table->scrollToRow(5);
    EXPECT_THAT(rowsInView(), ElementsAre(5, 6, 7));
    table->scrollToRow(8, true);
    director->advance(1);
    EXPECT_THAT(rowsInView(), ElementsAre(6, 7, 8));
}

// Row 0 covers 250 to 300 and row 1 covers 100 to 250, so the tap at 50 meets nothing. Filled from
// the bottom, the pair still rests at the top, but row 1 now covers 150 to 300 and row 0 covers
// 100 to 150, so the same taps give 1 and 0. An empty table reports no touch.
TEST_F(TableTest, ShortListsRestAtTheTopInEitherOrder) {
    heights = {50, 150};
    table->reloadData();
    for (int y : {280, 120, 50}) tap({100, y});
    table->setVerticalFillOrder(TableView::FillOrder::BottomUp);
    for (int y : {280, 120, 50}) tap({100, y});
    heights.clear();
    table->reloadData();
    tap({100, 280});
    EXPECT_THAT(touched, ElementsAre(0, 1, 1, 0));
}

// The place is kept as a distance from the top: rows 17 to 19 stay when five more are added below.
// When five rows are left that place is gone, and the list goes to its new foot.
TEST_F(TableTest, KeepsItsPlaceWhenRowsComeAndGo) {
    table->scrollToRow(19);
    heights.resize(25, 100);
    table->reloadKeepingPlace();
    EXPECT_THAT(rowsInView(), ElementsAre(17, 18, 19));
    heights.resize(5);
    table->reloadKeepingPlace();
    EXPECT_THAT(rowsInView(), ElementsAre(2, 3, 4));
}

TEST_F(TableTest, AFlingRunsOnAndATouchStopsItWithoutChoosing) {
    drag({100, 50}, {100, 250});
    const float lifted = offset();
    director->advance(0.1f);
    EXPECT_GT(offset(), lifted + 50);
    // The tap lands on a row but only stops the list: no row is reported, and the list does not
    // glide on to a whole row either.
    tap({100, 100});
    const float stopped = offset();
    director->advance(1);
    EXPECT_EQ(offset(), stopped);
    EXPECT_THAT(touched, ElementsAre());
}

TEST_F(TableTest, OvershootsAndComesBackOnlyWhenItBounces) {
    const std::function<void()> pulls[] = {[&] { drag({100, 50}, {100, 250}); }, [] { Input::wheel({100, 100}, -2); }};
    for (const auto& pull : pulls) {
        for (const bool bounces : {true, false}) {
            table->setBounceable(bounces);
            table->setContentOffset({});
            // Reset in each round, because an earlier bounce leaves it above 0, the offset of the
            // foot.
            highestOffset = 0;
            pull();
            director->advance(1);
            EXPECT_EQ(highestOffset > 0, bounces);
            EXPECT_EQ(offset(), 0);
        }
    }
}

// A finger that lets go of a list leaves it showing whole rows from its top, or its foot; a tap moves nothing.
TEST_F(TableTest, ComesToRestOnARowOrAtItsFootAfterAFinger) {
    const auto scrolled = [this] { return offset() - table->minContainerOffset().y; };
    for (const float pull : {40.f, 130.f, 200.f}) {
        table->scrollToTop();
        drag({100, 50}, {100, 50 + pull});
        director->advance(2);
        // Zero is a multiple of 100 too, so this rules out a list that merely sprang back to its
        // top.
        EXPECT_GT(scrolled(), 0) << pull;
        EXPECT_EQ(std::fmod(scrolled(), 100.f), 0) << pull;
    }
    heights = {120, 120, 120, 120};
    table->reloadData();
    drag({100, 50}, {100, 250});
    director->advance(2);
    // The rows make 480, so the foot lies 180 from the top. That is no multiple of 120, yet the
    // list may rest there.
    EXPECT_EQ(offset(), 0);
    table->setContentOffset({0, -50});
    tap({100, 100});
    director->advance(1);
    EXPECT_EQ(offset(), -50);
    // A row taller than the view, such as a form in one cell, stays where it was let go.
    heights = {900};
    table->reloadData();
    drag({100, 50}, {100, 110}, 60);
    director->advance(2);
    // Offsets run from 300 - 900 = -600 to 0, and the list must stay between them.
    EXPECT_GT(scrolled(), 0);
    EXPECT_LT(offset(), 0);
}

// At rest the list leaves out the rows that its edges cut, and shows them while a finger moves it; a row taller than
// the view stays.
TEST_F(TableTest, AtRestShowsOnlyWholeRowsWhenAsked) {
    const auto shownRows = [this] {
        std::vector<int> rows;
        // A hidden row keeps its cell, so finding the cell does not tell whether the row shows.
        for (int row : rowsInView())
            if (table->cellAtIndex(row)->isVisible()) rows.push_back(row);
        return rows;
    };
    heights = {120, 120, 120, 120};
    table->reloadData();
    EXPECT_THAT(shownRows(), ElementsAre(0, 1, 2));
    table->setShowsWholeRowsAtRest(true);
    // Row 1 ends at 240, but row 2 would end at 360, past the view's 300. Scrolled by 10, the view
    // covers 10 to 310, which cuts row 0 as well.
    EXPECT_THAT(shownRows(), ElementsAre(0, 1));
    table->setContentOffset({0, offset() + 10});
    EXPECT_THAT(shownRows(), ElementsAre(1));
    Input::touchBegan(0, {100, 100});
    for (const float y : {120.f, 140.f, 160.f}) {
        Input::touchMoved(0, {100, y});
        director->step();
    }
    EXPECT_THAT(shownRows(), ElementsAre(0, 1, 2));
    // Held still before it is lifted, the finger flings nothing, and the list glides back to its first row.
    director->advance(0.2f);
    Input::touchEnded(0, {100, 160});
    director->advance(1);
    EXPECT_THAT(shownRows(), ElementsAre(0, 1));
    heights = {400, 100};
    table->reloadData();
    EXPECT_THAT(shownRows(), ElementsAre(0));
}

// Each notch of the wheel leaves the list on a row, also where the notch is shorter than the row, and at its foot.
TEST_F(TableTest, TheWheelComesToRestOnARow) {
    const auto scrolled = [this] { return offset() - table->minContainerOffset().y; };
    // Negative notches go towards the foot; back is where the list must rest after the last turn
    // is undone.
    struct Case {
        std::vector<float> heights;
        float notches;
        std::vector<float> rests;
        float back;
    };
    // In the second case the foot, 1000 - 300 = 700, comes before row 3's start at 750, and a
    // further notch stays there. In the third, rows start at 0, 57, 342, 399, 585 and 828: two
    // notches pass 57 to rest at 342, then pass 399 to rest at 585.
    const Case cases[] = {
        {std::vector<float>(20, 100), -1, {100, 200, 300}, 200},
        {{250, 250, 250, 250}, -1, {250, 500, 700, 700}, 500},
        {{57, 285, 57, 186, 243, 300}, -2, {342, 585, 828}, 585},
    };
    for (const Case& each : cases) {
        heights = each.heights;
        table->reloadData();
        for (const float rest : each.rests) {
            Input::wheel({100, 100}, each.notches);
            director->advance(1);
            EXPECT_EQ(scrolled(), rest) << each.heights.size();
        }
        Input::wheel({100, 100}, -each.notches);
        director->advance(1);
        EXPECT_EQ(scrolled(), each.back) << each.heights.size();
    }
}

class EditBoxTest : public SceneTest {
protected:
    // The field already exists here, made by its initializer, so each test starts with it in
    // focus.
    EditBoxTest() { tap(kWinCenter); }

    static void press(std::initializer_list<Key> keys) {
        for (Key key : keys) {
            Input::keyPressed(key);
            Input::keyReleased(key);
        }
    }
    static std::string shownIn(const Node* node) {
        // A hidden node adds no text of its own, but its children are still asked.
        std::string text = node->isVisible() ? node->describe() : "";
        for (const Node* child : node->getChildren()) text += shownIn(child);
        return text;
    }

    EditBox* field = scene->add(EditBox::create({400, 70}, nullptr, kFont), kWinCenter);
};

// An emoji sequence is typed, moved over and erased as one.
TEST_F(EditBoxTest, EditsByClustersAtTheCaret) {
    const std::string family = "👨\u200D👩\u200D👧";
    // A limit of 4 holds 8 columns: a, b, c and d take one each and the two Chinese characters two
    // each, which leaves no room for e.
    field->setMaxLength(4);
    Input::textTyped("a小猫bcde");
    EXPECT_EQ(field->getText(), "a小猫bcd");
    // Left puts the caret before d, so c is erased first. At the start Backspace finds nothing to
    // erase, and Delete takes the a.
    press({Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete});
    EXPECT_EQ(field->getText(), "小猫bd");
    Input::textTyped(family);
    EXPECT_EQ(field->getText(), family + "小猫bd");
    press({Key::Left, Key::Right, Key::Backspace, Key::End, Key::Backspace, Key::Backspace});
    EXPECT_EQ(field->getText(), "小猫");
    // This point is near the right edge, past the text, and puts the caret at the end.
    tap(kWinCenter + Vec2{190, 0});
    Input::textTyped("!");
    EXPECT_EQ(field->getText(), "小猫!");
}

// Limits were counted for Chinese, where eight characters make a title, and "Panda Day" was kept as "Panda Da".
TEST_F(EditBoxTest, ALimitHoldsAnEnglishTextAsWideAndShowsWhenItIsFull) {
    field->setMaxLength(8);
    const Vec2 restingPlace = field->getPosition();
    Input::textTyped("Panda Day");
    EXPECT_EQ(field->getText(), "Panda Day");
    EXPECT_FALSE(field->isFull());

    field->setText("");
    Input::textTyped("从前有座山从前有座山");
    EXPECT_EQ(field->getText(), "从前有座山从前有");
    EXPECT_TRUE(field->isFull());
    // Refused text moves the field off its place within one frame; 60 frames later it must be back
    // exactly, with no drift left over.
    director->step();
    EXPECT_NE(field->getPosition(), restingPlace);
    for (int frame = 0; frame < 60; ++frame) director->step();
    EXPECT_EQ(field->getPosition(), restingPlace);
    press({Key::Backspace});
    EXPECT_FALSE(field->isFull());

    // Digits and passwords still count characters.
    for (const bool masked : {false, true}) {
        field->setInputMode(masked ? EditBox::InputMode::SingleLine : EditBox::InputMode::Numeric);
        field->setPassword(masked);
        field->setText("");
        Input::textTyped("1234567890");
        EXPECT_EQ(field->getText(), "12345678");
    }
}

TEST_F(EditBoxTest, ShowsPlaceholderCompositionAndMask) {
    field->setPlaceHolder("Name");
    EXPECT_EQ(shownIn(field), "Name");
    // While text is being composed, Backspace and Enter must not act on the field. The composition
    // shows in place of the placeholder but stays out of getText() until typed text replaces it.
    Input::textComposed("mao");
    press({Key::Backspace, Key::Enter});
    EXPECT_EQ(shownIn(field), "mao");
    EXPECT_EQ(field->getText(), "");
    Input::textTyped("猫");
    EXPECT_EQ(shownIn(field), "猫");
    field->setPassword(true);
    EXPECT_EQ(shownIn(field), "*");
}

// The pasted text has a sign, two points and a line end of two characters. That line end becomes
// one space in a single line and one \n where lines are kept, and a decimal keeps only its first
// point.
TEST_F(EditBoxTest, EachModeKeepsItsOwnPartOfAPaste) {
    using enum EditBox::InputMode;
    const std::pair<EditBox::InputMode, std::string> cases[] = {
        {SingleLine, "+1.5. x"}, {Any, "+1.5.\nx"}, {Numeric, "15"}, {Decimal, "1.5"}, {Phone, "+15"}};
    for (const auto& [mode, kept] : cases) {
        field->setText("");
        field->setInputMode(mode);
        Input::textTyped("+1.5.\r\nx");
        EXPECT_EQ(field->getText(), kept);
    }
}

TEST_F(EditBoxTest, GivesUpTheKeyboard) {
    std::string events;
    field->onEditingEnded = [&] { events += 'e'; };
    field->onReturn = [&] { events += 'r'; };
    // Removal must stay last, because each round begins by tapping the field in the scene.
    const std::function<void()> ways[] = {[] { press({Key::Enter}); },
                                          [] {
                                              tap({10, 10});
                                          },
                                          [&] { field->pause(); }, [&] { field->setVisible(false); },
                                          [&] { field->removeFromParent(); }};
    for (const auto& leave : ways) {
        // These two calls undo the pause or the hiding of an earlier round.
        field->resume();
        field->setVisible(true);
        tap(kWinCenter);
        EXPECT_TRUE(field->hasFocus());
        leave();
        director->step();
        EXPECT_EQ(Input::getTextFocus(), nullptr);
    }
    // Enter gives e and then r, so three of the other four ways report an end of editing.
    EXPECT_EQ(events, "ereee");
}

TEST_F(EditBoxTest, ShowsOnlyTheWholeLinesThatFitAlsoWhileTypedIn) {
    auto* lines = scene->add(EditBox::create({400, 170}, nullptr, kFont), {500, 300});
    lines->setInputMode(EditBox::InputMode::Any);
    lines->setText("one\ntwo\nthree\nfour\nfive");
    // This relies on the order of children: the label with the text is the second child of the
    // field's first child.
    const Node* window = lines->getChildren().front().get();
    const auto* text = dynamic_cast<const Label*>(window->getChildren()[1].get());
    ASSERT_NE(text, nullptr);
    const float room = 170 - 2 * 6;
    // From the first line out of editing; while typed in, down to the caret's line at the end.
    const auto expectWholeLines = [&](bool fromFirst) {
        const float shown = window->getHeight() / text->getLineHeight();
        EXPECT_NEAR(shown, std::round(shown), 0.01f);
        EXPECT_GE(shown, 1);
        EXPECT_GT(window->getHeight() + text->getLineHeight(), room);
        EXPECT_FLOAT_EQ(window->getPosition().y + window->getHeight(), 170 - 6);
        if (fromFirst)
            EXPECT_FLOAT_EQ(text->getBoundingBox().maxY(), window->getHeight());
        else
            EXPECT_FLOAT_EQ(text->getBoundingBox().minY(), 0);
    };
    expectWholeLines(true);
    tap({500, 300});
    ASSERT_TRUE(lines->hasFocus());
    expectWholeLines(false);
    tap({10, 10});
    expectWholeLines(true);
}

// Out of editing, a line too long for its box ends with an ellipsis after a whole word's letters rather than in the
// middle of a letter at the edge; the text is kept whole, and shows whole again while it is typed in.
TEST_F(EditBoxTest, ALineTooLongEndsInAnEllipsisOutOfEditing) {
    const std::string name = "A name so long that its start is all that fits";
    Input::textTyped(name);
    const auto* text = dynamic_cast<const Label*>(field->getChildren().front()->getChildren()[1].get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), name);
    field->unfocus();
    const std::string shown = text->getString();
    ASSERT_TRUE(shown.ends_with("\u2026")) << shown;
    // The ellipsis takes three bytes in UTF-8, and what stands before it must be an unchanged
    // start of the name.
    EXPECT_TRUE(name.starts_with(shown.substr(0, shown.size() - 3))) << shown;
    EXPECT_LE(text->getWidth(), field->getChildren().front()->getWidth());
    EXPECT_EQ(field->getText(), name);
    for (const bool isLong : {true, false}) {
        field->setText(isLong ? "\U0001F468\u200D\U0001F469\u200D\U0001F467" + std::string(60, 'a') : "Short");
        EXPECT_EQ(text->getString().ends_with("\u2026"), isLong) << text->getString();
    }
    // Families joined by ZWJ are kept whole or left out, never parted.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    std::string families;
    for (int count = 0; count < 30; ++count) families += family;
    field->setText(families);
    const std::string cut = text->getString();
    ASSERT_TRUE(cut.ends_with("\u2026")) << cut;
    // One family is 18 bytes long, so a remainder would mean that part of one was left.
    EXPECT_EQ((cut.size() - 3) % family.size(), 0u) << cut;
    tap(kWinCenter);
    EXPECT_EQ(text->getString(), field->getText());
}

TEST_F(EditBoxTest, AnyBackgroundFillsTheBox) {
    for (Node* background : {static_cast<Node*>(LayerColor::create(kWhite)), box({10, 10})}) {
        auto* boxed = scene->add(EditBox::create({300, 60}, background, kFont), {500, 300});
        // The background is measured inside the box and so starts at zero, while the box is
        // centred on its position: 500 - 150 = 350 and 300 - 30 = 270.
        EXPECT_EQ(background->getBoundingBox(), (Rect{{}, {300, 60}})) << background->describe();
        EXPECT_EQ(boxed->getBoundingBox(), (Rect{{350, 270}, {300, 60}}));
    }
}

using RichTextTest = SceneTest;

TEST_F(RichTextTest, FlowsWholeWordsAroundNodesInsideItsBox) {
    auto* rich = RichText::create({300, 400});
    Node* picture = box({200, 200});
    picture->setScale(0.5f);
    rich->pushText("Tap ", kFont, 40, kWhite);
    rich->pushNode(picture);
    rich->pushText(" whenever you like\nBye", kFont, 40, kWhite);

    std::vector<std::string> parts;
    for (const Node* part : rich->getChildren()) {
        parts.push_back(part->describe());
        EXPECT_LE(part->getBoundingBox().maxX(), 300);
    }
    // The picture describes itself as an empty string. Text that moves to a new line loses the
    // space before it, so the third part starts with its word, while "Tap " keeps the space that
    // separates it from the picture.
    EXPECT_THAT(parts, ElementsAre("Tap ", "", "whenever you", "like", "Bye"));
    const Rect first = rich->getChildren()[0]->getBoundingBox();
    // The scaled picture, 200 x 0.5 = 100 high, sets the first line's height. The line hangs from
    // the top at 400, so the text beside the picture is centred at 350.
    EXPECT_FLOAT_EQ(first.center().y, 350);
    EXPECT_FLOAT_EQ(picture->getBoundingBox().minX(), first.maxX());
}

}  // namespace
