// The tour of every screen that a child can reach, shared by the figures that play it and by the check of its looks.
#pragma once

#include <string>
#include <vector>

#include "Stage.h"

namespace Bench {

// A new visitor's way from the launch to the hub, with a pause before the first tap as a person would make.
inline constexpr double kStartUpPauseSeconds = 0.5;
const std::vector<std::string>& startUpLines();
// The lines of `screens.drive`, which opens every screen and goes back to the hub after each.
std::vector<std::string> tourLines();
// The user of the tour, undrawn: the visitor signs in as Mia, who has used every upload place of hers (a video among
// them), and whose book holds 500 stories besides, and last the story of moving items. The book, opened once, brings
// the verdicts of her uploads.
void prepareTour(Stage& stage);

// Plays the tour and prints what a person would see wrong in its frames: the status of `story_bench --looks [DIR]`.
// With a folder, which ends in "/", the frames of the findings are kept there.
int lookAtTour(const std::string& shotFolder);

}  // namespace Bench
