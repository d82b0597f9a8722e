// The check of what a person sees, each kind of fault on a small tree built here: shown where it is, and not where the
// same parts stand right.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "driver/Looks.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/LayerColor.h"
#include "engine/widgets/ClipBox.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "model/ScreenTag.h"
#include "support/Package.h"
#include "support/SceneTest.h"
#include "ui/ListView.h"
#include "ui/Parts.h"
#include "ui/RollingLabel.h"

using namespace testing;

namespace {

constexpr TextStyle kText{30, Palette::kBrown};

class LooksTest : public SceneTest {
protected:
    LooksTest() {
        usePackage();
        scene->add(LayerColor::create(Palette::kCream));
    }

    Label* label(std::string_view text, Vec2 at, const TextStyle& style = kText, Node* parent = nullptr) {
        return (parent ? parent : scene)->add(makeLabel(text, style), at);
    }

    // The findings of one kind, as lines.
    static std::vector<std::string> found(Looks::Kind kind) {
        std::vector<std::string> lines;
        for (const auto& finding : Looks::inspect())
            if (finding.kind == kind) lines.push_back(Looks::describe(finding));
        return lines;
    }
};

TEST_F(LooksTest, ALabelCutByItsClipItsBoxOrTheScreenIsFound) {
    auto* narrow = scene->add(ClipBox::create({400, 16}), {100, 800});
    label("Half hidden", {200, 8}, kText, narrow);
    // Just large enough for the line.
    const Size line = makeLabel("Whole", kText)->getContentSize();
    auto* tight = scene->add(ClipBox::create(line + Size{4, 4}), {100, 500});
    label("Whole", tight->getCenter(), kText, tight);
    auto* boxed = label("One line shows of three in this box", {1200, 800}, kText.wrap(220));
    boxed->setDimensions({220, 40});
    label("Off the edge", {0, 300});
    label("Far away", {-600, 300});

    EXPECT_THAT(found(Looks::Kind::Cut),
                UnorderedElementsAre(HasSubstr("\"Half hidden\" at 300,808 size"), HasSubstr("1 of its 3 lines"),
                                     HasSubstr("\"Off the edge\" at 0,300 size")));
}

// Stands for the arrow that the app lays under a list that scrolls, which the check knows by its class's name.
class ScrollHint : public Node {};

// A list that scrolls cuts its edge rows by design, as long as it shows some row whole and, at its start, shows that it
// scrolls; one that has nothing to scroll shows its rows whole.
TEST_F(LooksTest, OnlyAListThatScrollsMayCutItsEdgeRows) {
    struct Case {
        float viewHeight;
        float contentHeight;
        bool isAtStart;
        bool isHinted;
        bool isFound;
    };
    const Case cases[] = {
        {100, 300, false, false, false}, {100, 100, false, false, true}, {30, 300, false, false, true},
        {100, 300, true, false, true},   {100, 300, true, true, false},
    };
    for (const auto& [viewHeight, contentHeight, isAtStart, isHinted, isFound] : cases) {
        auto* list = scene->add(ScrollView::create({400, viewHeight}), {100, 400});
        list->getContainer()->setContentSize({400, contentHeight});
        if (isAtStart) list->scrollToTop();
        // Across the view's top edge, or its foot at the start.
        const float edge = isAtStart ? contentHeight - viewHeight : viewHeight;
        label("Edge row", {200, edge}, kText, list->getContainer());
        if (viewHeight > 50)
            label("Whole row", {200, edge + (isAtStart ? 1 : -1) * viewHeight / 2}, kText, list->getContainer());
        if (isHinted) scene->add(new ScrollHint);
        EXPECT_THAT(found(Looks::Kind::Cut), SizeIs(isFound ? 1 : 0))
            << viewHeight << " " << contentHeight << " " << isAtStart << " " << isHinted;
        list->removeFromParent();
        if (isHinted) scene->getChildren().back()->removeFromParent();
    }
}

// A list that rests between rows, as only the app can leave it, shows the feet of a row's words at its top; resting on
// a row's top, or at its foot, it cuts its edge rows by design.
TEST_F(LooksTest, AListThatRestsBetweenRowsIsFound) {
    auto* list = scene->add(
        ListView::create(
            {400, 250}, 100, [] { return 10; },
            [](Node* row, int index) { row->add(makeLabel(fmt::format("Row {}", index), kText), row->getCenter()); }),
        {100, 400});
    for (const auto& [scrolled, isFound] : {std::pair{50.f, true}, {100.f, false}, {750.f, false}}) {
        list->setContentOffset({0, list->minContainerOffset().y + scrolled});
        const auto cuts = found(Looks::Kind::Cut);
        EXPECT_EQ(cuts.size(), isFound ? 1 : 0) << scrolled;
        if (isFound) {
            EXPECT_THAT(cuts, ElementsAre(AllOf(HasSubstr("\"Row 0\""), HasSubstr("rests between rows"))));
        }
    }
}

TEST_F(LooksTest, ARollingLabelsOwnScrollIsNoCut) {
    scene->add(RollingLabel::create("A long name that runs past in its box", 200, 30, Palette::kBrown), {600, 600});
    director->step();
    EXPECT_THAT(found(Looks::Kind::Cut), IsEmpty());
}

TEST_F(LooksTest, ALabelOverAnotherOrPartlyOverAButtonIsFound) {
    label("Go offline", {400, 700});
    label("Chat with Leo", {420, 705});
    // A shadow under its own text is no overlap.
    label("Hello", {800, 700}, kText.colored(kBlack));
    label("Hello", {802, 698});
    label("Apart", {1400, 700});

    auto* menu = scene->add(Menu::create(), {});
    const auto button = [menu](Vec2 at) {
        return menu->add(MenuItem::create(LayerColor::create(Palette::kHoney, {200, 80})), at);
    };
    const Rect box = button({400, 300})->getWorldBox();
    label("Finish", {box.maxX(), box.center().y});
    // Captions: laid on a button, and the button's own.
    label("OK", button({1000, 300})->getWorldBox().center());
    button({1400, 300})->add(makeLabel("Own", kText), {100, 40});

    EXPECT_THAT(found(Looks::Kind::Overlap),
                UnorderedElementsAre(HasSubstr("meets the label \"Chat with Leo\""), HasSubstr("\"Finish\" at")));
}

// A bar or a panel drawn over a part of a label slices it; one that hides it whole lies over it by design, and so do
// the label's own shadow and what is still moving in.
TEST_F(LooksTest, ALabelPartlyCoveredByWhatIsDrawnOverItIsFound) {
    const auto bar = [this](Vec2 at, Size size) {
        auto* drawn = scene->add(LayerColor::create(Palette::kHoney, size));
        drawn->setPosition(at - Vec2{size.width / 2, size.height / 2});
        return drawn;
    };
    label("Things on the page", {400, 800});
    bar({400, 780}, {500, 30});
    label("All under the panel", {1200, 800});
    bar({1200, 800}, {600, 200});
    label("Hello", {400, 500}, kText.colored(kBlack));
    label("Hello", {402, 498});
    label("Sliding in", {1200, 400});
    bar({1200, 380}, {400, 30})->runAction(Act::moveBy(5, {0, 100}));

    EXPECT_THAT(found(Looks::Kind::Cut), ElementsAre(AllOf(HasSubstr("\"Things on the page\" at 400,800"),
                                                           HasSubstr("covered by the LayerColor drawn over it"))));
}

// The toast covers what is beneath it for its time; another bubble there would be a fault.
TEST_F(LooksTest, NothingUnderTheToastIsLookedAt) {
    label("Under the toast", kWinCenter);
    for (const bool isToast : {false, true}) {
        auto* bubble = LayerColor::create({185, 122, 87, 160}, {300, 100});
        bubble->add(makeLabel("Saved!", kText), {150, 50});
        scene->addChild(bubble, 1, isToast ? Tag(ScreenTag::Toast) : Tag());
        bubble->setPosition(kWinCenter - Vec2{150, 50});
        EXPECT_THAT(found(Looks::Kind::Overlap), SizeIs(isToast ? 0 : 1)) << isToast;
        bubble->removeFromParent();
    }
}

// The ratio is measured from the pixels, so it agrees with the one of the two colours themselves.
TEST_F(LooksTest, TextFainterThanItsSizeAllowsIsFoundWithItsRatio) {
    struct Case {
        Color text;
        Color ground;
        float size;
        bool isFaint;
        Color outline = kTransparent;
    };
    constexpr Color kCoral{240, 110, 100};
    const Case cases[] = {
        {Palette::kBrown, Palette::kCream, 30, false},
        {{150, 200, 230}, Palette::kCream, 30, true},
        // Letters this small are a miniature's detail, as a caption on a story's cover, and not read.
        {{150, 200, 230}, Palette::kCream, 8, false},
        {{250, 230, 120}, {240, 140, 40}, 40, true},
        // About 3.2:1: enough from 36 px, too little below.
        {{130, 130, 130}, kWhite, 40, false},
        {{130, 130, 130}, kWhite, 24, true},
        // An outline makes white text on coral readable.
        {kWhite, kCoral, 32, true},
        {kWhite, kCoral, 32, false, Palette::kBrown},
    };
    for (const auto& [text, ground, size, isFaint, outline] : cases) {
        auto* layer = scene->add(LayerColor::create(ground));
        label("Faint words", kWinCenter, TextStyle{size, text}.outlined(outline, outline.a ? 3 : 0), layer);
        const auto lines = found(Looks::Kind::Contrast);
        ASSERT_THAT(lines, SizeIs(isFaint ? 1 : 0)) << size;
        if (isFaint) {
            const auto luminance = [](Color color) {
                const auto linear = [](double value) {
                    value /= 255;
                    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
                };
                return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
            };
            const double expected = Looks::contrastRatio(luminance(text), luminance(ground));
            double measured = 0;
            ASSERT_EQ(std::sscanf(lines[0].c_str() + lines[0].rfind("is ") + 3, "%lf", &measured), 1) << lines[0];
            EXPECT_NEAR(measured, expected, 0.25) << lines[0];
        }
        layer->removeFromParent();
    }
}

TEST_F(LooksTest, ALineBrokenInsideAWordThatFitsIsFound) {
    // Without a blank after the comma, the line can only break inside a word.
    label("rabbit,the end", {400, 800}, kText.wrap(makeLabel("rabbit,th", kText)->getContentSize().width));
    label("P\na\nl\ns", {800, 800});
    label("Go", {900, 800}, kText.wrap(1));
    label("She slept\n. The end", {1200, 800});
    label(". And then she woke up.", {400, 300});
    label("Panda finds a big tree in the wood", {1200, 300}, kText.wrap(300));

    EXPECT_THAT(found(Looks::Kind::LineBreak),
                UnorderedElementsAre(HasSubstr("breaks \"the\" after \"th\""), HasSubstr("stacks \"Pals\""),
                                     HasSubstr("line 2 starts with \".\""), HasSubstr("it starts with \".\"")));
}

}  // namespace
