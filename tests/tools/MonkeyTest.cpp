// The monkey's judgement of a screen that no input leaves: only the moves made while the screen is in front count.
#include <gmock/gmock.h>

#include "driver/Runner.h"
#include "driver/Script.h"
#include "driver/Session.h"
#include "driver/monkey/Monkey.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

using namespace testing;

namespace {

// Keeps every touch to itself, offers nothing to tap, and no key leaves it.
class WallLayer : public Layer {
public:
    WallLayer() { swallowTouches(); }
};

class MonkeyBetweenWalls : public Test {
protected:
    MonkeyBetweenWalls() {
        const std::string line = "stage";
        runLine(session, variables, {.place = "test", .source = line, .words = splitLine(line, "test")});
    }

    static Node* addWall() { return runningScene()->add(new WallLayer); }

    // What the monkey's failure says, or nothing when it plays the moves through.
    std::string failureOf(int moves) {
        try {
            monkey.play(moves);
        } catch (const ScriptFailure& failure) {
            return failure.what();
        }
        return {};
    }

    TempFolder folder;
    Session session{folder.path(), "device"};
    std::map<std::string, std::string> variables;
    Monkey monkey{session, 7};
};

}  // namespace

// Like the calendar, whose days open more screens above it: a lower wall stays far longer than a trap may, but is never
// in front. The walls above it go, each before its time is up; then the lower wall alone is a trap.
TEST_F(MonkeyBetweenWalls, CountsTheMovesOfAScreenOnlyWhileItIsInFront) {
    addWall();
    for (int round = 0; round < 2; ++round) {
        Node* above = addWall();
        EXPECT_EQ(failureOf(Monkey::kMovesToLeave + 1), "");
        above->removeFromParent();
    }
    EXPECT_EQ(failureOf(2 * Monkey::kMovesToLeave - 1), "");
    EXPECT_THAT(failureOf(1),
                StartsWith(fmt::format("no input leaves WallLayer, {} moves in front; on top is WallLayer",
                                       2 * Monkey::kMovesToLeave)));
}
