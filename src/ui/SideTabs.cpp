#include "ui/SideTabs.h"

#include "ui/Click.h"
#include "ui/Parts.h"

namespace {

// The part of a tab that stands out of its panel is its left 80; the word runs down the middle of it.
constexpr float kWordInset = 44;
// The word keeps clear of the tab's rounded ends.
constexpr float kWordEnds = 56;
constexpr TextStyle kWordStyle = TextStyle{40, kWhite}.outlined(Palette::kBrown, 3);
constexpr float kWordTurn = -90;
constexpr Size kHighlightInset{30, 40};

const char* groundOf(bool isOpen) {
    return isOpen ? "selectbg.png" : "notselectbg.png";
}

}  // namespace

SideTabs::SideTabs(std::function<void(int)> onSwitch, float scale) : onSwitch_(std::move(onSwitch)), scale_(scale) {
    addTouchListener({
        .onBegan = [this](const Touch& touch) { return onTouchBegan(touch.location); },
        .onEnded = [this](const Touch&) { isTouching_ = false; },
        .onCancelled = [this](const Touch&) { isTouching_ = false; },
    });
}

void SideTabs::addTab(int mode, TextId caption, Vec2 position) {
    const bool isOpen = tabs_.empty();
    if (isOpen) mode_ = mode;
    auto* tab = add(makeSprite(groundOf(isOpen), scale_), position);
    tab->setAnchorPoint(kAnchorLeft);
    tab->setTag(mode);
    const float height = tab->getContentSize().height;
    auto* word = tab->add(makeLabel(caption, kWordStyle.fit(height - 2 * kWordEnds)), {kWordInset, height / 2});
    word->setRotation(kWordTurn);
    tabs_.push_back(tab);
}

void SideTabs::show(int mode) {
    mode_ = mode;
    for (Sprite* tab : tabs_) tab->setFrame(groundOf(tab->getTag() == mode));
}

bool SideTabs::onTouchBegan(Vec2 location) {
    if (isTouching_) return false;
    for (Sprite* tab : tabs_) {
        if (tab->getTag() == mode_ || !tab->containsWorldPoint(location)) continue;
        Global::playButtonEffect();
        show(tab->getTag());
        isTouching_ = true;
        onSwitch_(mode_);
        return true;
    }
    return false;
}

void addSideListRowGround(Node* row, Size rowSize, bool isChosen) {
    const Vec2 middle{rowSize.width / 2, rowSize.height / 2};
    row->add(makeNineSlice("cellbg.png", rowSize), middle, -2);
    if (isChosen)
        row->add(makeNineSlice("choosebg.png",
                               {rowSize.width - kHighlightInset.width, rowSize.height - kHighlightInset.height}),
                 middle, -1);
}
