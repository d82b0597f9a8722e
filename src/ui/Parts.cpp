/*
 * Makes the sprites, labels, frames and ribbons that screens are put together from. Text goes
 * through setText, which shrinks it to its box and then evens out its lines; makeLabel calls it,
 * and the bubble and the ribbons with words are built on makeLabel. Pictures are named either by
 * file or by frame, and isFile tells the two apart.
 */
#include "ui/Parts.h"

#include "engine/scene/Director.h"
#include "model/AppConstants.h"
#include "ui/Screenshots.h"

namespace {

constexpr float kSmallestFontSize = 12;
// Each step is rounded down to a whole size: 46 goes to 43, then 40, then 38.
constexpr float kShrinkStep = 0.95f;
// Both sides together: the centred label keeps 30 free at left and right, 17.5 above and below.
constexpr Size kBubblePadding{60, 35};
// The ribbon stands over the frame's top edge, and the name on its left part.
constexpr float kRibbonRise = 40;
constexpr float kRibbonNameX = 242;
constexpr float kRibbonNameRise = 5;
// The plate in the middle of the ribbon, for a name given as words.
constexpr float kRibbonTextWidth = 330;

// A slash marks a path to a file; a name without one is a sprite frame.
bool isFile(std::string_view picture) {
    return picture.find('/') != picture.npos;
}

bool fits(Size size, Size box) {
    return (box.width <= 0 || size.width <= box.width) && (box.height <= 0 || size.height <= box.height);
}

// Halves the range between no width and `width` until it is within a pixel of the least that keeps as few lines.
void wrapEvenly(Label* label, float width) {
    const int lines = label->getLineCount();
    // One line has nothing to even out, and without a width there is no range to search.
    if (width <= 0 || lines < 2) return;
    float tooNarrow = 0;
    float wideEnough = width;
    // The upper bound always keeps the line count. From 400, if 200 adds a line, the range becomes
    // 200 to 400 and 300 is tried next.
    while (wideEnough - tooNarrow > 1) {
        const float middle = (tooNarrow + wideEnough) / 2;
        label->setMaxLineWidth(middle);
        (label->getLineCount() <= lines ? wideEnough : tooNarrow) = middle;
    }
    // The last width tried may have been one that was too narrow.
    label->setMaxLineWidth(wideEnough);
}

}  // namespace

Sprite* makeSprite(std::string_view picture, float scale) {
    Sprite* sprite = isFile(picture) ? Sprite::create(picture) : Sprite::createWithFrame(picture);
    sprite->setScale(scale);
    return sprite;
}

NineSlice* makeNineSlice(std::string_view picture, Size size) {
    return isFile(picture) ? NineSlice::create(picture, size) : NineSlice::createWithFrame(picture, size);
}

Label* makeLabel(std::string_view text, const TextStyle& style) {
    auto* label = Label::create("", AppConstants::kFont, style.size);
    label->setAnchorPoint(style.anchor);
    label->setAlignment(style.alignment);
    label->setMaxLineWidth(style.wrapWidth);
    setText(label, text, style);
    return label;
}

void setText(Label* label, std::string_view text, const TextStyle& style) {
    label->setString(text);
    label->setTextColor(style.color);
    // An earlier call may have left the label narrowed for other words, so the full width comes
    // back before measuring.
    if (style.isEven) label->setMaxLineWidth(style.wrapWidth);
    // Size, outline and line height are all set before the label is measured. The loop ends at the
    // smallest size even if the text is still too large.
    for (float size = style.size;; size = std::floor(size * kShrinkStep)) {
        label->setFontSize(size);
        // The outline thins with the letters: 3 at size 46 becomes about 2.6 at size 40.
        label->setOutline(style.outlineColor, style.outlineWidth * size / style.size);
        if (style.lineSpacing > 0) label->setLineHeight(size * style.lineSpacing);
        if (size <= kSmallestFontSize || fits(label->getContentSize(), style.fitBox)) break;
    }
    // Comes last, because the line count depends on the final font size.
    if (style.isEven) wrapEvenly(label, style.wrapWidth);
}

NineSlice* makeBubble(std::string_view picture, std::string_view text, Color color) {
    // With no fit box the letters stay at 60; long text wraps at 1500 and the bubble grows taller.
    auto* label = makeLabel(text, TextStyle{60, color}.wrap(1500).lineHeight(80));
    auto* frame = makeNineSlice(picture, label->getContentSize() + kBubblePadding);
    frame->add(label, frame->getCenter());
    return frame;
}

NineSlice* addNamePlateUnder(Node* parent, const Rect& words, int z) {
    // The margin is added on both sides of the words, hence twice.
    const Size size{words.size.width + 2 * kNamePlateMargin.width, words.size.height + 2 * kNamePlateMargin.height};
    const Vec2 center{words.minX() + words.size.width / 2, words.minY() + words.size.height / 2};
    return parent->add(makeNineSlice("nameplate.png", size), center, z);
}

NineSlice* addNamePlateUnder(Node* parent, const Node* words, int z) {
    // The bounding box is in the coordinates of the words' own parent, so `parent` must be that
    // same node.
    return addNamePlateUnder(parent, words->getBoundingBox(), z);
}

Sprite* addRibbon(Node* frame, std::string_view name) {
    auto* ribbon = frame->add(makeSprite("titlebox.png"), {frame->getWidth() / 2, frame->getHeight() + kRibbonRise});
    // Placed in the ribbon's own coordinates, so the name moves with it.
    ribbon->add(makeSprite(name), {kRibbonNameX, ribbon->getHeight() / 2 + kRibbonNameRise});
    return ribbon;
}

Sprite* addRibbon(Node* parent, const Rect& frame, std::string_view words) {
    // `frame` is in the parent's coordinates and need not be a node.
    auto* ribbon =
        parent->add(makeSprite("titlebox.png"), {frame.minX() + frame.size.width / 2, frame.maxY() + kRibbonRise});
    ribbon->add(makeLabel(words, kRibbonStyle.sized(52).fit(kRibbonTextWidth)),
                {kRibbonNameX, ribbon->getHeight() / 2 + kRibbonNameRise});
    return ribbon;
}

Sprite* addTextRibbon(Node* frame, std::string_view text) {
    // The ribbon becomes a child of the frame, so the rectangle starts at the frame's own origin.
    return addRibbon(frame, Rect{{0, 0}, frame->getContentSize()}, text);
}

Node* addShade(Node* layer) {
    return layer->add(makeNineSlice("s0004.png", kWinSize), kWinCenter, -1);
}

void blurBehindShade(Node* layer) {
    // One step below the shade's -1, so that the shade darkens the blurred picture.
    Global::addBlurredScreenBehind(layer, -2);
}
