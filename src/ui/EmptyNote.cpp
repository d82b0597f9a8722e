/*
 * Builds a picture above a wrapped line of text, measuring the label once it is wrapped so that
 * the pair stays centred however many lines it takes.
 */
#include "ui/EmptyNote.h"

#include "ui/NodeTools.h"
#include "ui/Palette.h"
#include "ui/Parts.h"

namespace {

constexpr float kPictureSize = 150;
constexpr float kGap = 24;
constexpr TextStyle kLineStyle{40, Palette::kBrown};

}  // namespace

Node* makeEmptyNote(std::string_view picture, std::string_view line, float width) {
    auto* note = Node::create();
    auto* label = note->add(makeLabel(line, kLineStyle.wrap(width)));
    auto* sprite = note->add(makeSprite(picture));
    Global::setScale(sprite, {kPictureSize, kPictureSize});
    // The picture and the line together stand on the note's middle.
    const float height = kPictureSize + kGap + label->getHeight();
    // A label 50 high makes the height 224: the picture's middle lies at 37, the label's at -87,
    // with 24 clear between them.
    sprite->setPosition({0, height / 2 - kPictureSize / 2});
    label->setPosition({0, -height / 2 + label->getHeight() / 2});
    return note;
}
