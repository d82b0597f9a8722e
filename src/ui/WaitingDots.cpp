/*
 * Keeps no counter: the children are the count, so with two dots the third lands at 80.
 */
#include "ui/WaitingDots.h"

#include "ui/Parts.h"

namespace {

constexpr size_t kMostDots = 4;
constexpr float kDotSpacing = 40;

}  // namespace

void WaitingDots::step() {
    const size_t count = getChildren().size();
    if (count == kMostDots) return removeAllChildren();
    add(makeLabel(".", {60, color_}), {kDotSpacing * count, 0});
}
