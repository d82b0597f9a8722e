/*
 * Passes touches and wheel turns from the listener to the virtual handlers while the widget takes
 * input.
 */
#include "engine/widgets/Widget.h"

// isTracking_ becomes true only when onTouchBegan accepts the touch; until finishTouch clears it,
// a further finger is refused.
Widget::Widget() {
    listener_ = addTouchListener({
        .onBegan =
            [this](const Touch& touch) { return !isTracking_ && (isTracking_ = takesInput() && onTouchBegan(touch)); },
        .onMoved =
            [this](const Touch& touch) {
                if (takesInput()) onTouchMoved(touch);
            },
        .onEnded = [this](const Touch& touch) { finishTouch(touch, !takesInput()); },
        .onCancelled = [this](const Touch& touch) { finishTouch(touch, true); },
        .onWheel = [this](Vec2 location, float notches) { return takesInput() && onWheel(location, notches); },
    });
}

void Widget::finishTouch(const Touch& touch, bool isCancelled) {
    // Cleared before the handler runs, so isTracking is already false inside it.
    isTracking_ = false;
    if (isCancelled)
        onTouchCancelled(touch);
    else
        onTouchEnded(touch);
}
