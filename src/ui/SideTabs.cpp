#include "ui/SideTabs.h"

#include <algorithm>

#include "ui/Click.h"
#include "ui/Parts.h"

namespace {

// The part of a tab that stands out of its panel is its left 80; the word runs down the middle of it.
constexpr float kWordInset = 44;
// The word keeps clear of the tab's rounded ends.
constexpr float kWordEnds = 56;
constexpr TextStyle kWordStyle = TextStyle{40, kWhite}.outlined(Palette::kBrown, 3);
constexpr float kWordTurn = -90;
// A symbol stands upright at the top, and the word takes the rest.
constexpr float kSymbolTop = 58;
constexpr float kSymbolSize = 56;
constexpr float kSymbolGap = 8;
constexpr float kWordFoot = 40;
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

void SideTabs::addTab(int mode, TextId caption, Vec2 position, std::string_view symbol) {
    const bool isOpen = tabs_.empty();
    if (isOpen) mode_ = mode;
    auto* tab = add(makeSprite(groundOf(isOpen), scale_), position);
    tab->setAnchorPoint(kAnchorLeft);
    tab->setTag(mode);
    const float height = tab->getContentSize().height;
    // The word's room: between the rounded ends, or between the foot's end and the symbol.
    float foot = kWordEnds;
    float top = height - kWordEnds;
    if (!symbol.empty()) {
        Node* picture = tab->add(makeSprite(symbol), {kWordInset, height - kSymbolTop});
        picture->setScale(kSymbolSize / std::max(picture->getWidth(), picture->getHeight()));
        top = height - kSymbolTop - kSymbolSize / 2 - kSymbolGap;
        foot = kWordFoot;
    }
    auto* word = tab->add(makeLabel(caption, kWordStyle.fit(top - foot)), {kWordInset, (top + foot) / 2});
    word->setRotation(kWordTurn);
    tabs_.push_back(tab);
}

Node* SideTabs::getTab(int mode) const {
    const auto tab = std::ranges::find(tabs_, mode, &Node::getTag);
    return tab == tabs_.end() ? nullptr : *tab;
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

SideTabs* addBookmarks(Node* book, std::function<void(int)> onSwitch, const Bookmark (&marks)[2]) {
    constexpr float kX = -100;
    constexpr float kScale = 1.1f;
    constexpr float kY[] = {790, 540};
    auto* tabs = book->add(SideTabs::create(std::move(onSwitch), kScale), {}, -1);
    for (std::size_t index = 0; index < std::size(marks); ++index)
        tabs->addTab(marks[index].mode, marks[index].caption, {kX, kY[index]}, marks[index].symbol);
    return tabs;
}
