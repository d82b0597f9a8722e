// A picture that is uncovered from the left. Anchored at its centre, and empty at first.
#pragma once

#include <string_view>

#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

class ProgressBar : public Node {
public:
    static ProgressBar* createWithFrame(std::string_view name);

    float getPercentage() const { return percentage_; }
    // Kept between 0 and 100.
    void setPercentage(float percentage);
    std::string describe() const override { return frame_.name; }

protected:
    explicit ProgressBar(SpriteFrame frame);

    void draw(Renderer& renderer, const Transform& toWorld) const override;

private:
    SpriteFrame frame_;
    float percentage_ = 0;
};

namespace Act {

// For a progress bar.
ActionPtr progressTo(float seconds, float percentage);
ActionPtr progressFromTo(float seconds, float from, float to);

}  // namespace Act
