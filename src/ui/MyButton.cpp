#include "ui/MyButton.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "ui/NodeTools.h"
#include "ui/Parts.h"

namespace {

constexpr float kPressSeconds = 0.1f;
constexpr float kPressedScale = 0.85f;
// Far from the tags that screens give to their own actions.
constexpr int kPressActionTag = 0x70726573;

// The part of a button's width that its caption may take.
constexpr float kCaptionShare = 0.8f;
constexpr float kFieldTextInset = 18;

constexpr Size kPriceSize{271, 95};
constexpr Vec2 kPriceCenter = kPriceSize.center();
constexpr float kPriceRightEdge = kPriceSize.width - 14;
constexpr float kPriceGap = 20;
constexpr float kVipShare = 0.9f;

}  // namespace

MyButton::MyButton(Size size) {
    auto* container = Node::create();
    container->setContentSize(size);
    container->setCascadeColorEnabled(true);
    container->setCascadeOpacityEnabled(true);
    setNode(container);
}

MyButton* MyButton::createWithNode(Node* content) {
    auto* button = new MyButton(content->getContentSize());
    content->setAnchorPoint(kAnchorCenter);
    button->getNode()->add(content, button->getCenter());
    return button;
}

MyButton* MyButton::create(std::string_view frameName) {
    return createWithNode(makeSprite(frameName));
}

MyButton* MyButton::create(std::string_view text, std::string_view frameName, const TextStyle& style) {
    auto* button = create(frameName);
    const bool hasOwnLimit = style.fitBox != Size{};
    button->addCaption(text, hasOwnLimit ? style : style.fit(button->getWidth() * kCaptionShare), button->getCenter());
    return button;
}

MyButton* MyButton::create(std::string_view frameName, std::string_view text, Size size, float fontSize, Color color) {
    auto* button = createWithNode(makeNineSlice(frameName, size));
    button->addCaption(text, TextStyle{fontSize, color}.fit(size.width * kCaptionShare), size.center() - Vec2{10, 0});
    return button;
}

MyButton* MyButton::createField(std::string_view frameName, std::string_view text, Size size, float fontSize,
                                Color color) {
    auto* button = createWithNode(makeNineSlice(frameName, size));
    button->addCaption(text, TextStyle{fontSize, color}.left().fit(size.width - 2 * kFieldTextInset),
                       {kFieldTextInset, size.height / 2});
    return button;
}

MyButton* MyButton::createWithSprite(std::string_view iconFrame, std::string_view backgroundFrame) {
    auto* button = create(backgroundFrame);
    button->getNode()->add(makeSprite(iconFrame), button->getCenter());
    return button;
}

MyButton* MyButton::createWithSpine(const std::string& skeletonBase, std::string_view animationName) {
    auto* skeleton = SkeletonAnimation::createWithFiles(skeletonBase);
    const Size size = skeleton->getBoundingBox().size;
    auto* button = new MyButton(size);
    button->skeletonAnimationNode = button->getNode()->add(skeleton, {size.width / 2, 0});
    skeleton->setAnimation(0, animationName, true);
    return button;
}

MyButton* MyButton::createWithBuy(int price, std::string_view iconFrame, bool discount) {
    return createWithPropBuy(price, iconFrame, discount && !iconFrame.empty(), static_cast<int>(price * kVipShare));
}

MyButton* MyButton::createWithPropBuy(int price, std::string_view iconFrame, bool discount, int discountPrice) {
    auto* button = new MyButton(kPriceSize);
    button->getNode()->add(makeSprite("buybtn.png"), kPriceCenter);
    const bool isMoney = iconFrame.empty();
    const std::string_view icon = isMoney ? "rmb.png" : iconFrame;
    if (discount) {
        button->addPriceIcon(icon, kPriceCenter.x - 80, isMoney ? 35 : 60);
        button->addDiscountedPrice(price, discountPrice);
    } else {
        button->addPriceIcon(icon, kPriceCenter.x - (isMoney ? 30 : 50), isMoney ? 50 : 70);
        button->addCaption((isMoney ? "" : "x ") + std::to_string(price),
                           kPriceStyle.left().fit(kPriceRightEdge - kPriceCenter.x), kPriceCenter);
    }
    return button;
}

Label* MyButton::addCaption(std::string_view text, const TextStyle& style, Vec2 position) {
    captionStyle_ = style;
    if (!captionHolder_) {
        captionHolder_ = getNode()->add(Node::create(), {});
        captionHolder_->setContentSize(getNode()->getContentSize());
        captionHolder_->setCascadeColorEnabled(true);
        captionHolder_->setCascadeOpacityEnabled(true);
    }
    return contentLabel = captionHolder_->add(makeLabel(text, style), position);
}

void MyButton::addSymbol(std::string_view frame) {
    constexpr float kShareOfHeight = 0.62f;
    constexpr float kInset = 18;
    constexpr float kGap = 10;
    const Size size = getNode()->getContentSize();
    const float side = size.height * kShareOfHeight;
    // The face of a pill stands a little above its shadow.
    const float middle = size.height / 2 + 3;
    auto* symbol = getNode()->add(makeSprite(frame), {kInset + side / 2, middle});
    Global::setScale(symbol, {side, side});
    Label* caption = contentLabel.get();
    if (!caption) return;
    const float left = kInset + side + kGap;
    const float room = size.width - left - kInset;
    if (caption->getWidth() > room) caption->setScale(room / caption->getWidth());
    caption->setPosition({left + room / 2, caption->getPositionY()});
}

void MyButton::matchCaptions(std::initializer_list<MyButton*> buttons) {
    const auto shownSize = [](const Label* caption) { return caption->getFontSize() * caption->getScale(); };
    float smallest = 0;
    for (const MyButton* button : buttons)
        if (const Label* caption = button->contentLabel.get())
            smallest = smallest > 0 ? std::min(smallest, shownSize(caption)) : shownSize(caption);
    for (const MyButton* button : buttons)
        if (Label* caption = button->contentLabel.get()) caption->setScale(smallest / caption->getFontSize());
}

void MyButton::addPriceIcon(std::string_view frame, float x, float height) {
    auto* icon = getNode()->add(makeSprite(frame), {x, kPriceCenter.y});
    if (icon->hasPicture()) icon->setScale(height / icon->getHeight());
}

// The price that everyone pays, large and gold, and after it the lower one that VIP members pay, smaller and dark on a
// lilac tag with the crown, so that the two read apart and both read on the teal: nothing is struck out, since the
// first is the price of most who see it. Each number keeps one size on every button, so that a row of prices reads as
// one.
void MyButton::addDiscountedPrice(int price, int discountPrice) {
    constexpr Vec2 kStart = kPriceCenter - Vec2{46, 0};
    constexpr float kCrownSize = 32;
    constexpr float kGap = 6;
    constexpr float kTagHeight = 50;
    constexpr float kTagInset = 5;
    constexpr TextStyle kFullStyle = kPriceStyle.sized(40).left().fit(76);
    constexpr TextStyle kVipStyle = TextStyle{32, {88, 44, 120}}.left().fit(48);
    Label* full = addCaption(std::to_string(price), kFullStyle, kStart);
    Label* vip = makeLabel(std::to_string(discountPrice), kVipStyle);
    const float width = full->getWidth();
    const Size tag{kTagInset + kCrownSize + kGap / 2 + vip->getWidth() + kTagInset + 2, kTagHeight};
    // The price and the tag stand together in the middle of the room right of the currency.
    const float room = kPriceRightEdge - kStart.x;
    const Vec2 start = kStart + Vec2{(room - (width + kGap + tag.width)) / 2, 0};
    full->setPosition(start);
    const float tagLeft = start.x + width + kGap;
    getNode()->add(makeNineSlice("vipchip.png", tag), {tagLeft + tag.width / 2, start.y});
    auto* crown = getNode()->add(makeSprite("vipsmall01.png"), {tagLeft + kTagInset + kCrownSize / 2, start.y});
    Global::setScale(crown, {kCrownSize, kCrownSize});
    getNode()->add(vip, {tagLeft + kTagInset + kCrownSize + kGap / 2, start.y});
}

void MyButton::setContent(std::string_view text) {
    if (contentLabel) setText(contentLabel, text, captionStyle_);
}

void MyButton::setContent(std::string_view text, Color color) {
    captionStyle_ = captionStyle_.colored(color);
    setContent(text);
}

void MyButton::setEnabled(bool enabled) {
    if (enabled == isEnabled()) return;
    // A button that is disabled under a finger must not stay shrunk.
    if (isSelected()) unselected();
    if (!enabled) normalColor = getColor();
    setColor(enabled ? normalColor : disabledColor);
    // The grey tints the picture only: the caption keeps its colour, so that a disabled button can still be read.
    if (captionHolder_) captionHolder_->setCascadeColorEnabled(enabled);
    MenuItem::setEnabled(enabled);
}

void MyButton::runPressAction(float scale) {
    stopActionByTag(kPressActionTag);
    runAction(Act::scaleTo(kPressSeconds, restScale.x * scale, restScale.y * scale), kPressActionTag);
}

void MyButton::selected() {
    if (!isEnabled()) return;
    MenuItem::selected();
    if (!hasAction(kPressActionTag)) {
        restScale = {getScaleX(), getScaleY()};
    }
    runPressAction(kPressedScale);
}

void MyButton::unselected() {
    if (!isEnabled()) return;
    MenuItem::unselected();
    runPressAction(1);
}

void MyButton::activate() {
    if (!isEnabled()) return;
    // A button that is activated from code has not shrunk, and keeps its scale.
    if (isSelected() || hasAction(kPressActionTag)) setScale(restScale.x, restScale.y);
    // An animated figure goes on with its walk.
    if (!skeletonAnimationNode) stopAllActions();
    MenuItem::activate();
}
