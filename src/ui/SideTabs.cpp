#include "ui/SideTabs.h"

#include <algorithm>
#include <cmath>

#include "ui/Click.h"
#include "ui/Parts.h"
#include "ui/RollingLabel.h"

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
// The chosen card covers what shows of the row's card, inside its clear margin.
constexpr Size kHighlightInset{40, 35};
// A row's ground lies under everything else; its card shows this far inside its box.
constexpr int kGroundZ = -2;
constexpr Size kCardMargin{24, 22};
// Under this contrast with the card, a word is light and needs the plate.
constexpr double kLightWordContrast = 3;

double luminance(Color color) {
    const auto channel = [](std::uint8_t value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b);
}

bool isLight(Color color) {
    const double card = luminance(Palette::kCream);
    const double word = luminance(color);
    return (std::max(card, word) + 0.05) / (std::min(card, word) + 0.05) < kLightWordContrast;
}

const Label* firstLabelIn(const Node* node) {
    if (const auto* label = dynamic_cast<const Label*>(node)) return label;
    for (const auto& child : node->getChildren())
        if (const Label* label = firstLabelIn(child.get())) return label;
    return nullptr;
}

// The label that shows a row's child: the child itself, or the one inside a rolling name.
const Label* wordsOf(const Node* node) {
    if (const auto* label = dynamic_cast<const Label*>(node)) return label;
    return dynamic_cast<const RollingLabel*>(node) ? firstLabelIn(node) : nullptr;
}

// Where a row's child shows its words, in the row's coordinates. A rolling name shows them in its first child, the
// label or the window that it runs in, which lie to the side of its own box.
Rect shownBox(const Node* row, const Node* child) {
    if (!dynamic_cast<const RollingLabel*>(child) || child->getChildren().empty()) return child->getBoundingBox();
    const Rect world = child->getChildren().front()->getWorldBox();
    const Vec2 low = row->convertToNodeSpace(world.origin);
    const Vec2 high = row->convertToNodeSpace(world.origin + Vec2{world.size.width, world.size.height});
    return {{std::min(low.x, high.x), std::min(low.y, high.y)}, {std::abs(high.x - low.x), std::abs(high.y - low.y)}};
}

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
    // Every tab of a set shows its word at one size, the one at which the longest fits.
    words_.push_back(word);
    const float size = std::ranges::min(words_, {}, &Label::getFontSize)->getFontSize();
    for (Label* each : words_) each->setFontSize(size);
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
        if ((tab->getTag() == mode_ && !reopens_) || !tab->containsWorldPoint(location)) continue;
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
    row->add(makeNineSlice("cellbg.png", rowSize), middle, kGroundZ);
    if (isChosen)
        row->add(makeNineSlice("choosebg.png",
                               {rowSize.width - kHighlightInset.width, rowSize.height - kHighlightInset.height}),
                 middle, -1);
}

void addNamePlate(Node* row, int z) {
    bool hasLightWords = false;
    float left = 0, bottom = 0, right = 0, top = 0;
    for (const auto& child : row->getChildren()) {
        const Label* words = wordsOf(child.get());
        if (!words || !child->isVisible() || !isLight(words->getTextColor())) continue;
        const Rect box = shownBox(row, child.get());
        left = hasLightWords ? std::min(left, box.minX()) : box.minX();
        bottom = hasLightWords ? std::min(bottom, box.minY()) : box.minY();
        right = hasLightWords ? std::max(right, box.maxX()) : box.maxX();
        top = hasLightWords ? std::max(top, box.maxY()) : box.maxY();
        hasLightWords = true;
    }
    if (!hasLightWords) return;
    left -= kNamePlateMargin.width;
    right += kNamePlateMargin.width;
    bottom -= kNamePlateMargin.height;
    top += kNamePlateMargin.height;
    // The plate stays inside the card, the row's ground less its clear margin and a little of its face.
    const auto ground = std::ranges::find(row->getChildren(), kGroundZ, &Node::getLocalZOrder);
    if (ground != row->getChildren().end()) {
        const Rect card = (*ground)->getBoundingBox();
        left = std::max(left, card.minX() + kCardMargin.width);
        right = std::min(right, card.maxX() - kCardMargin.width);
        bottom = std::max(bottom, card.minY() + kCardMargin.height);
        top = std::min(top, card.maxY() - kCardMargin.height);
    }
    // A picture beside the words, such as a head, lets the plate's edge lie over its rim, so that the words keep their
    // margin on that side too.
    const Rect plate{{left, bottom}, {right - left, top - bottom}};
    for (const auto& child : row->getChildren())
        if (dynamic_cast<const Sprite*>(child.get()) && child->getLocalZOrder() > z && child->isVisible() &&
            child->getBoundingBox().intersects(plate))
            child->setLocalZOrder(z);
    row->add(makeNineSlice("nameplate.png", plate.size), {(left + right) / 2, (bottom + top) / 2}, z);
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
