/*
 * Breaks text into one label per line piece and places labels and other nodes from left to right,
 * line under line. The current line's nodes, width and height carry over between pushes, so a run
 * continues where the last one ended.
 */
#include "engine/widgets/RichText.h"

#include "engine/nodes/Label.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

RichText::RichText(Size size) {
    setContentSize(size);
    setAnchorPoint(kAnchorCenter);
    setCascadeOpacityEnabled(true);
}

void RichText::pushText(const std::string& text, const std::string& fontFile, float fontSize, Color color) {
    Font& font = Font::get(fontFile);
    const std::u32string characters = decodeUtf8(text);
    for (std::u32string_view rest = characters; !rest.empty();) {
        if (rest.front() == U'\n') {
            // An empty line has no node to give it a height, so the font does.
            if (line_.empty()) lineHeight_ = font.getLineHeight(fontSize);
            pushNewLine();
            rest.remove_prefix(1);
            continue;
        }
        const auto paragraph = rest.substr(0, rest.find(U'\n'));
        const float room = std::max(1.f, getWidth() - lineWidth_);
        const auto lines = breakLines(paragraph, font, fontSize, room);
        // A word that a line of its own would hold is not split to fill up this one.
        const auto firstWord = encodeUtf8(paragraph.substr(0, paragraph.find(U' ', 1)));
        const float firstWordWidth = font.measure(firstWord, fontSize);
        // In a box 300 wide with 200 used, a word of 150 moves to a new line, while one of 350
        // fits on neither and may be split here.
        if (!line_.empty() && (lines[0].width > room || (firstWordWidth > room && firstWordWidth <= getWidth()))) {
            pushNewLine();
            if (rest.front() == U' ') rest.remove_prefix(1);
            continue;
        }
        const bool wraps = lines.size() > 1;
        auto* label = Label::create(encodeUtf8(wraps ? lines[0].characters : paragraph), fontFile, fontSize);
        label->setTextColor(color);
        append(label);
        if (wraps) pushNewLine();
        // An unwrapped paragraph leaves its line break in the rest, for the next turn to handle.
        rest.remove_prefix(wraps ? lines[1].start : paragraph.size());
    }
}

void RichText::pushNode(Node* node) {
    if (!line_.empty() && lineWidth_ + node->getBoundingBox().size.width > getWidth()) pushNewLine();
    append(node);
}

void RichText::pushNewLine() {
    lineTop_ += std::exchange(lineHeight_, 0);
    lineWidth_ = 0;
    line_.clear();
}

void RichText::append(Node* node) {
    const Rect box = add(node)->getBoundingBox();
    // Puts the left edge of the box, not the anchor, at the end of the line.
    node->setPositionX(lineWidth_ - box.minX());
    lineWidth_ += box.size.width;
    lineHeight_ = std::max(lineHeight_, box.size.height);
    line_.push_back(node);

    const float middle = getHeight() - lineTop_ - lineHeight_ / 2;
    // A taller node lowers the middle for the whole line, so earlier parts move too: in a box 100
    // high, growing the first line from 20 to 40 takes it from 90 to 80.
    for (Node* part : line_) part->setPositionY(part->getPositionY() + middle - part->getBoundingBox().center().y);
}
