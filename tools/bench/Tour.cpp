/*
 * Supplies the lines of a visitor's start-up and of the tour, and fills the device with the
 * stories that the tour is played on.
 */
#include "Tour.h"

#include <fmt/format.h>

#include "driver/Command.h"

namespace {

constexpr int kStories = 500;

}  // namespace

const std::vector<std::string>& Bench::startUpLines() {
    static const std::vector<std::string> lines{"launch",
                                                "expect \"<LoginScene>\"",
                                                fmt::format("wait {}", kStartUpPauseSeconds),
                                                "tap \"visitorbtn.png\"",
                                                "tap \"vistorsure.png\"",
                                                "expect \"<StartScene>\""};
    return lines;
}

std::vector<std::string> Bench::tourLines() {
    return readLines("screens.drive");
}

// Needs an app that is already running with a user, whose database takes the stories. Drawing is
// left off, so a caller that wants the tour's frames turns it on again afterwards.
void Bench::prepareTour(Stage& stage) {
    stage.drawSteps(false);
    stage.run(readLines("prepare.drive"));
    if (!storeStories(kStories)) fail("the stories cannot be stored");
    storeMovingStory(kFewItems);
    stage.run({"open StartScene", "tap \"replay01.png\"", "expect \"<ReplayLayer> > Bench\"", "wait 1",
               "tap \"close01.png\"", "gone \"<ReplayLayer>\""});
}
