// How each step of the tutorial looks and what it answers to.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Geometry.h"
#include "model/GuideId.h"

struct GuideForm {
    // CloseAndRestore does what a tap does; Close only takes the overlay away.
    enum class Button { None, Next, Close, CloseAndRestore };
    // A touch on the target reaches it too with ScrollsTarget, which slides the finger along it, and DragsFromTarget,
    // which asks for something to be dragged out of it.
    enum class Tap { Finishes, ActivatesTarget, ScrollsTarget, DragsFromTarget };
    enum class Hole { OverTarget, Centred, AtLeftEdge };

    struct Bubble {
        // The tail is on the right: below it, or at its side.
        enum class Tail { Below, Beside };

        Tail tail;
        Vec2 offset;
        // Negative mirrors. A bubble with its tail below also follows the width of its text.
        Vec2 scale;
        Vec2 textOffset;
    };

    GuideId guide;
    std::string_view stencil;
    // Offsets count from the target. A finger to its left is mirrored.
    Vec2 finger;
    Bubble bubble;
    Button button;
    Tap tap = Tap::Finishes;
    Hole hole = Hole::OverTarget;
    // Where the hole lies, when that is not at the target.
    std::optional<Vec2> holePoint{};
    // Degrees, clockwise about the fingertip, that the hand is turned by at first: a hand that points up into a panel
    // from below lies on its free foot rather than on its words.
    float turn = 0;

    static const GuideForm& of(GuideId guide);
};
