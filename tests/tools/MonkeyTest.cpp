// The monkey's judgement of a screen that no input leaves: only the moves made while the screen is in front count. And
// its choice of what to tap, which reaches things that look alike as often as the others.
#include <gmock/gmock.h>

#include <numeric>

#include "driver/Runner.h"
#include "driver/Script.h"
#include "driver/Session.h"
#include "driver/monkey/Monkey.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Menu.h"
#include "support/TempFolder.h"

using namespace testing;

namespace {

constexpr char kFont[] = "fonts/ZAREZ.TTF";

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

    // A wall that asks `question`, with a button of each name in a row, and the times that each has been tapped.
    std::vector<int>& addButtons(const std::vector<std::string>& names, const std::string& question = "") {
        Node* wall = addWall();
        if (!question.empty()) wall->add(Label::create(question, kFont, 30), {960, 900});
        auto* menu = wall->add(Menu::create(), {0, 540});
        for (std::size_t index = 0; index < names.size(); ++index)
            menu->add(MenuItem::create(Label::create(names[index], kFont, 30), [this, index] { ++taps_[index]; }),
                      {static_cast<float>(60 + 110 * index), 0});
        taps_.assign(names.size(), 0);
        return taps_;
    }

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
    std::vector<int> taps_;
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

// Like the pens of a signed contract, which share one picture among the page's other buttons: each of them is tapped
// about as often as a button of its own kind, and not a share of that.
TEST_F(MonkeyBetweenWalls, TapsEachOfThingsThatLookAlikeAsOftenAsTheOthers) {
    std::vector<std::string> names;
    for (char name = 'a'; name <= 'l'; ++name) names.emplace_back(1, name);
    names.insert(names.end(), 4, "pen");
    const auto& taps = addButtons(names);
    EXPECT_EQ(failureOf(600), "");
    const auto others = std::accumulate(taps.begin(), taps.end() - 4, 0) / 12;
    ASSERT_GT(others, 10);
    for (auto pen = taps.end() - 4; pen != taps.end(); ++pen) EXPECT_GT(*pen, others / 2);
}

// A question answered many times with its only button leaves the OK of the next question as likely as its Cancel.
TEST_F(MonkeyBetweenWalls, TapsTheButtonsOfADialogApartFromThoseOfAnotherQuestion) {
    addButtons({"OK"}, "Buy the kite?");
    EXPECT_EQ(failureOf(300), "");
    runningScene()->removeAllChildren();
    const auto& taps = addButtons({"OK", "Cancel"}, "End this talk?");
    EXPECT_EQ(failureOf(300), "");
    ASSERT_GT(taps[1], 20);
    EXPECT_GT(taps[0], taps[1] / 2);
}
