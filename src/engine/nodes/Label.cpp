/*
 * Lays out a label's text and answers where its lines and carets are. The lines are broken when
 * something first asks for them and kept until the text, the font size or a wrapping limit
 * changes. Positions are worked out anew on each call from the lines, the box and the alignment,
 * with y pointing up.
 */
#include "engine/nodes/Label.h"

#include "engine/text/Font.h"
#include "engine/text/TextBreaks.h"

Label* Label::create(std::string_view text, std::string_view fontFile, float fontSize) {
    return new Label(text, fontFile, fontSize);
}

Label::Label(std::string_view text, std::string_view fontFile, float fontSize)
    : text_(text), font_(&Font::get(fontFile)), fontSize_(fontSize) {
    setAnchorPoint(kAnchorCenter);
}

// The pictures belong to the lines by index, so they have to go together with them.
void Label::invalidateLayout() {
    lines_.reset();
    pictures_.clear();
}

void Label::setString(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    invalidateLayout();
}

void Label::setFontSize(float size) {
    fontSize_ = size;
    invalidateLayout();
}

void Label::setTextColor(Color color) {
    // The new colour is stored either way, and the old one is compared. A colour does not move the
    // line breaks, so the layout stays.
    if (color != std::exchange(textColor, color)) pictures_.clear();
}

void Label::setOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
    pictures_.clear();
}

void Label::setMaxLineWidth(float width) {
    maxLineWidth_ = width;
    invalidateLayout();
}

void Label::setDimensions(Size box) {
    box_ = box;
    invalidateLayout();
}

// Nothing is invalidated, because the alignment only enters into getLineOrigin.
void Label::setAlignment(TextAlign horizontal, VerticalAlign vertical) {
    alignment_ = horizontal;
    verticalAlignment_ = vertical;
}

float Label::getLineHeight() const {
    return lineHeight_ > 0 ? lineHeight_ : font_->getLineHeight(fontSize_);
}

void Label::setLineHeight(float height) {
    lineHeight_ = height;
}

const std::vector<TextLine>& Label::getLines() const {
    if (!lines_) {
        lines_ = breakLines(decodeUtf8(text_), *font_, fontSize_, box_.width > 0 ? box_.width : maxLineWidth_);
        widestLine_ = 0;
        for (const TextLine& line : *lines_) widestLine_ = std::max(widestLine_, line.width);
    }
    return *lines_;
}

Size Label::getContentSize() const {
    // This must come first: counting the lines runs the layout, which sets the `widestLine_` read
    // below.
    const float textHeight = getLineCount() * getLineHeight();
    return {box_.width > 0 ? box_.width : widestLine_, box_.height > 0 ? box_.height : textHeight};
}

std::size_t Label::countShownLines() const {
    if (box_.height <= 0) return getLines().size();
    // A box 50 high with lines of 20 shows 2 lines, and one 10 high still shows 1. An empty text
    // gives 0.
    return std::min(getLines().size(), static_cast<std::size_t>(std::max(box_.height / getLineHeight(), 1.0f)));
}

Vec2 Label::getLineOrigin(std::size_t index, float lineWidth) const {
    const Size size = getContentSize();
    const float lineHeight = getLineHeight();
    const float spareWidth = size.width - lineWidth;
    // The caret of an empty text stands where its first line would.
    const float spareHeight = size.height - std::max<std::size_t>(countShownLines(), 1) * lineHeight;
    Vec2 origin{0, size.height - (index + 1) * lineHeight};
    // A column of single letters looks ragged unless they are centred.
    const bool isColumn = maxLineWidth_ > 0 && maxLineWidth_ <= 1;
    const TextAlign alignment = isColumn ? TextAlign::Center : alignment_;
    if (alignment != TextAlign::Left) origin.x = alignment == TextAlign::Center ? spareWidth / 2 : spareWidth;
    if (verticalAlignment_ != VerticalAlign::Top)
        origin.y -= verticalAlignment_ == VerticalAlign::Center ? spareHeight / 2 : spareHeight;
    return origin;
}

Vec2 Label::getCaretPosition(std::size_t index) const {
    const auto& lines = getLines();
    if (lines.empty()) return getLineOrigin(0, 0);
    // Finds the first line that starts after `index` and steps back one. With starts at 0, 5 and
    // 9, index 5 belongs to the second line, so a caret at a wrap goes to the start of the new
    // line.
    const auto line = std::ranges::upper_bound(lines, index, {}, &TextLine::start) - 1;
    Vec2 caret = getLineOrigin(line - lines.begin(), line->width);
    // An index beyond the line's characters measures the whole line, since substr stops at its
    // end.
    caret.x += font_->measure(std::u32string_view(line->characters).substr(0, index - line->start), fontSize_);
    return caret;
}

std::size_t Label::getCaretIndexAt(Vec2 point) const {
    const auto& lines = getLines();
    if (lines.empty()) return 0;
    // A point above the text ends up in the first row and one below it in the last.
    std::size_t row = 0;
    while (row + 1 < lines.size() && point.y < getLineOrigin(row, 0).y) ++row;

    const std::u32string_view characters = lines[row].characters;
    // Stepping by clusters keeps the caret from landing inside a symbol made of several
    // characters.
    const auto bounds = clusterBounds(characters);
    float x = getLineOrigin(row, lines[row].width).x;
    for (std::size_t cluster = 0; cluster + 1 < bounds.size(); ++cluster) {
        const float advance =
            font_->measureCluster(characters.substr(bounds[cluster], bounds[cluster + 1] - bounds[cluster]), fontSize_);
        // The left half of a cluster puts the caret before it, the right half after it.
        if (point.x < x + advance / 2) return lines[row].start + bounds[cluster];
        x += advance;
    }
    return lines[row].start + characters.size();
}
