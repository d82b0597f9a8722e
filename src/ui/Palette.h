// The house colours and the styles of text.
#pragma once

#include "engine/base/Color.h"
#include "engine/nodes/Label.h"

namespace Palette {

inline constexpr Color kCream{255, 246, 224};
inline constexpr Color kHoney{233, 169, 75};
inline constexpr Color kBrown{90, 59, 30};
inline constexpr Color kSoftBrown{185, 122, 87};
inline constexpr Color kGold{247, 218, 67};
inline constexpr Color kBlue{38, 139, 185};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGrey{166, 166, 166};
// A state in words, on cream or on a light card: what is done, what is waiting, and only what went wrong in coral.
inline constexpr Color kStateDone{46, 116, 26};
inline constexpr Color kStateWaiting{150, 88, 10};
inline constexpr Color kStateWrong{184, 70, 63};
// Quieter words beside a row's name, such as a date or a file's length, still readable at small sizes on a light card.
inline constexpr Color kQuietBrown{140, 90, 50};
// The hint in an empty field that the form draws on paper.
inline constexpr Color kHint{112, 104, 96};
// The tint of what cannot be used now.
inline constexpr Color kDisabled{126, 126, 126};

}  // namespace Palette

// TextStyle{46, kWhite}.left().fit(300)
struct TextStyle {
    float size = 46;
    Color color = Palette::kBrown;
    Color outlineColor = kTransparent;
    float outlineWidth = 0;
    Vec2 anchor = kAnchorCenter;
    TextAlign alignment = TextAlign::Center;
    float wrapWidth = 0;
    // As a multiple of the size; 0 is the font's own.
    float lineSpacing = 0;
    // A side of 0 sets no limit.
    Size fitBox;
    // Wrapped lines of about one length: the label narrows to the least width that keeps its number of lines, so that
    // the last line does not hold one word alone.
    bool isEven = false;

    constexpr TextStyle sized(float value) const { return with(&TextStyle::size, value); }
    constexpr TextStyle colored(Color value) const { return with(&TextStyle::color, value); }
    constexpr TextStyle outlined(Color value, float width) const {
        return with(&TextStyle::outlineColor, value).with(&TextStyle::outlineWidth, width);
    }
    constexpr TextStyle anchored(Vec2 value) const { return with(&TextStyle::anchor, value); }
    constexpr TextStyle aligned(TextAlign value) const { return with(&TextStyle::alignment, value); }
    // Placed by that edge, and the lines aligned to it.
    constexpr TextStyle left() const { return anchored(kAnchorLeft).aligned(TextAlign::Left); }
    constexpr TextStyle right() const { return anchored(kAnchorRight).aligned(TextAlign::Right); }
    constexpr TextStyle topLeft() const { return anchored(kAnchorTopLeft).aligned(TextAlign::Left); }
    constexpr TextStyle wrap(float width) const { return with(&TextStyle::wrapWidth, width); }
    constexpr TextStyle lineHeight(float height) const { return with(&TextStyle::lineSpacing, height / size); }
    constexpr TextStyle even() const { return with(&TextStyle::isEven, true); }
    // The letters shrink until the text is no larger than this.
    constexpr TextStyle fit(float width, float height = 0) const {
        return with(&TextStyle::fitBox, Size{width, height});
    }

private:
    template <class Field>
    constexpr TextStyle with(Field TextStyle::*field, Field value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
};

inline constexpr TextStyle kBodyStyle{46};
inline constexpr TextStyle kHeadingStyle{60};
inline constexpr TextStyle kCaptionStyle{46, kWhite};
// A name written on the coral ribbon of a frame: white with the ribbon's deep rim, as the ribbons' drawn names.
inline constexpr TextStyle kRibbonStyle = TextStyle{54, kWhite}.outlined({140, 50, 40}, 3);
inline constexpr TextStyle kPriceStyle = TextStyle{46, Palette::kGold}.outlined({110, 62, 35}, 3);
