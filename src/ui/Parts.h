// The small parts of a screen, each made in one call. Place one with parent->add(part, {x, y}).
// A picture's name is a frame of a sheet ("close01.png"), or a file when it has a folder ("ui/defaulthead.png").
#pragma once

#include <string_view>

#include "engine/nodes/NineSlice.h"
#include "engine/nodes/Sprite.h"
#include "ui/Palette.h"

Sprite* makeSprite(std::string_view picture, float scale = 1);
NineSlice* makeNineSlice(std::string_view picture, Size size);

Label* makeLabel(std::string_view text, const TextStyle& style = kBodyStyle);
// For a label whose style fits it into a box; any other only needs setString.
void setText(Label* label, std::string_view text, const TextStyle& style);

// A label in a frame that is just large enough for it.
NineSlice* makeBubble(std::string_view picture, std::string_view text, Color color);

// How far a name plate reaches past its words on every side, for a short name as for a long one.
inline constexpr Size kNamePlateMargin{18, 9};
// The dark wooden name plate under light words that stand on a light page or card, as the lists' light names do:
// `words` is their box in `parent`, and the plate goes under them at `z`.
NineSlice* addNamePlateUnder(Node* parent, const Rect& words, int z = -1);
// The same plate under one label already placed in `parent`.
NineSlice* addNamePlateUnder(Node* parent, const Node* words, int z = -1);

// The ribbon over the top edge of a screen's frame, with the picture of the screen's name on it.
Sprite* addRibbon(Node* frame, std::string_view name);
// The same ribbon for a screen whose name is a text that its opener gives.
Sprite* addTextRibbon(Node* frame, std::string_view text);

// The same ribbon with words on it, over the top edge of a frame that is drawn at `frame` in `parent`.
Sprite* addRibbon(Node* parent, const Rect& frame, std::string_view words);

// Darkens the whole window behind all other children of `layer`.
Node* addShade(Node* layer);
// The same over a blurred picture of what is on show, for a dialog or a panel that has just opened over another
// screen: the screen beneath shows as one quiet picture, and none of its words show sliced around the dialog. Call it
// with the shade added, once `layer` stands on the scene or before it is shown over the running scene; where nothing
// can be drawn, the shade stays alone.
void blurBehindShade(Node* layer);
