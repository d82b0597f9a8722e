// The bar that shows how much of the longest narration has been used, with a quill that rides on its filled end.
#pragma once

#include "engine/scene/Node.h"

class ProgressBar;

class DurationBar : public Node {
public:
    static DurationBar* create() { return new DurationBar; }

    // Progress actions run on this.
    ProgressBar* getFill() const { return fill_; }

private:
    DurationBar();

    void update(float dt) override;

    ProgressBar* fill_;
    Node* marker_;
};
