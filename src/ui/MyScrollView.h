// A scroll view whose content stands still while the finger is outside it, so that things can be dragged out.
#pragma once

#include "engine/widgets/ScrollView.h"

class MyScrollView : public ScrollView {
public:
    static MyScrollView* create(Size viewSize, Node* container = nullptr) {
        return new MyScrollView(viewSize, container);
    }

private:
    using ScrollView::ScrollView;

    bool followsFingerAt(Vec2 location) const override { return containsWorldPoint(location); }
};
