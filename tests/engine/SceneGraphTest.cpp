/*
 * Drives a scene of small recording nodes through the director and the input functions, then
 * compares the order of the recorded events with what is expected. The nodes and callbacks write
 * into one list held by the fixture, so a test that goes through several phases clears it in
 * between or counts its growth. Work given to a node, whether actions, timers or updates, shows up
 * only once the director steps or advances, while touches and custom events are recorded as they
 * are sent. The tests cover coordinates, cascading colour, lifetime, the order of work within a
 * step, pausing, touch delivery and custom events.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/input/CustomEvent.h"
#include "support/SceneTest.h"

using testing::ElementsAre;

namespace {

using Events = std::vector<std::string>;

// Records its life as lines such as "a exit" or "a destroyed", so that a test can compare the
// order of removal, destruction, ticks and touches.
class Witness : public Node {
public:
    Witness(std::string name, Events& events) : name_(std::move(name)), events_(events) {}
    ~Witness() override { note("destroyed"); }

    void tick(float) { note("tick"); }
    TouchListener* listen(bool takes) {
        // The comma notes the touch first and then answers `takes`; a listener that declines gets
        // no further calls for that touch.
        return addTouchListener({.onBegan = [=, this](const Touch&) { return note("began"), takes; },
                                 .onEnded = [this](const Touch&) { note("ended"); },
                                 .onCancelled = [this](const Touch&) { note("cancelled"); }});
    }

private:
    void onExit() override { note("exit"); }
    void note(const std::string& what) { events_.push_back(name_ + " " + what); }

    std::string name_;
    // A reference to the fixture's list, which has to outlive the node, as even the destructor
    // writes to it.
    Events& events_;
};

// Notes each update, and may change the tree meanwhile.
class Stepper : public Node {
public:
    Stepper(std::string name, Events& events) : name_(std::move(name)), events_(events) {}

    void update(float) override {
        events_.push_back(name_);
        // The callback is taken out before it is called, so it runs in one update only, and the
        // function being run stays alive even if it assigns `onUpdate` anew.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }

    std::function<void()> onUpdate;

private:
    std::string name_;
    Events& events_;
};

// Gives each test a list of events and helpers that add recording nodes to a parent at a chosen z.
class SceneGraph : public SceneTest {
protected:
    // The nodes that go here still write to `events`, so this has to happen before the fixture's
    // members are destroyed.
    void TearDown() override { director->reset(); }
    Witness* witness(Node* parent, const std::string& name, int z = 0) {
        return parent->add(new Witness(name, events), {}, z);
    }
    Stepper* stepper(Node* parent, const std::string& name, int z = 0) {
        return parent->add(new Stepper(name, events), {}, z);
    }
    // Records nothing by itself: it returns a function that adds the line when an action calls it.
    std::function<void()> note(const std::string& what) {
        return [this, what] { events.push_back(what); };
    }

    Events events;
};

// Positions come out of float arithmetic, so points match when less than 0.01 apart.
MATCHER_P2(IsNear, x, y, "") {
    return arg.distance({x, y}) < 0.01f;
}

TEST_F(SceneGraph, CoordinatesFollowAnchorScaleAndClockwiseRotationOnDetachedNodes) {
    auto* parent = Node::create();
    parent->setContentSize({100, 40});
    parent->setAnchorPoint(kAnchorCenter);
    parent->setPosition({500, 300});
    parent->setScaleX(-2);
    auto* child = parent->add(Node::create(), {100, 20});
    // The child lies 50 right of the parent's centre; the scale of -2 makes that 100 to the left,
    // and 500 - 100 = 400.
    EXPECT_THAT(child->convertToWorldSpace({}), IsNear(400, 300));

    parent->setScaleX(1);
    parent->setRotation(90);
    // A clockwise quarter turn points the 50 to the right downwards, and 300 - 50 = 250.
    EXPECT_THAT(child->convertToWorldSpace({}), IsNear(500, 250));
    EXPECT_THAT(parent->convertToNodeSpace({500, 250}), IsNear(100, 20));
    // Turned, the box of 100 by 40 is 40 wide and 100 high around 500, 300, so its corner lies at
    // 500 - 20 and 300 - 50.
    EXPECT_THAT(parent->getBoundingBox().origin, IsNear(480, 250));
}

TEST_F(SceneGraph, ColourAndOpacityCascadeOnlyWhenAsked) {
    auto* child = scene->add(Node::create());
    scene->setOpacity(51);
    scene->setColor({255, 0, 0});
    // The scene's own values have changed, but the child shows none of it until each cascade is
    // switched on.
    EXPECT_EQ(child->getDisplayedColor(), (Color{255, 255, 255, 255}));
    scene->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedColor(), (Color{255, 255, 255, 51}));
    scene->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedColor(), (Color{255, 0, 0, 51}));
}

TEST_F(SceneGraph, ANodeOutlivesItsOwnRemovalUntilTheStepEnds) {
    Witness* node = witness(scene, "a");
    const Weak<Node> weak = node;
    node->runAction(Act::sequence(Act::call([node] {
                                      node->removeFromParent();
                                      // Touches the node after its removal, from within its own
                                      // action: it must still be alive here, and "a destroyed"
                                      // must come after this tick.
                                      node->tick(0);
                                  }),
                                  Act::call([] { FAIL() << "ran after the removal"; })));
    director->step();
    EXPECT_THAT(events, ElementsAre("a exit", "a tick", "a destroyed"));
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(SceneGraph, ASceneIsReplacedAtTheEndOfTheStep) {
    witness(scene, "a");
    auto* next = Scene::create();
    director->replaceScene(next);
    // The replacement is only noted so far; until the step the old scene goes on running.
    EXPECT_EQ(runningScene(), scene);
    director->step();
    EXPECT_EQ(runningScene(), next);
    EXPECT_THAT(events, ElementsAre("a exit", "a destroyed"));
}

TEST_F(SceneGraph, AtExitTheRunningSceneLeavesAndIsDestroyedWhileAnotherRuns) {
    // Like a screen that saves in its destructor and looks for the running scene to do so.
    class Saver : public Node {
    public:
        explicit Saver(Events& events) : events_(events) {}
        // Notes "saved" only if some scene is running at that moment and it is not the one this
        // node hangs in.
        ~Saver() override { events_.push_back(runningScene() && runningScene() != getParent() ? "saved" : "lost"); }

    private:
        Events& events_;
    };
    witness(scene, "a");
    scene->addChild(new Saver(events));
    director->reset();
    EXPECT_THAT(events, ElementsAre("a exit", "a destroyed", "saved"));
}

TEST_F(SceneGraph, TimersCountRepeatsKeepOneEntryAndWaitForTheScene) {
    // The strong reference keeps the node alive while it has no parent.
    const Strong<Witness> node = new Witness("a", events);
    node->schedule(&Witness::tick, 0.2f, 2);
    // The same method again replaces the first entry instead of adding a second, which would
    // double the counts below.
    node->schedule(&Witness::tick, 0.2f, 2);
    director->advance(1);
    EXPECT_THAT(events, ElementsAre());

    scene->addChild(node);
    // Ends actions only; the timer has to survive it.
    node->stopAllActions();
    director->advance(0.2f);
    EXPECT_EQ(events.size(), 1u);
    director->advance(5);
    // Two repeats follow the first call, so three in all, however much time passes.
    EXPECT_EQ(events.size(), 3u);
    EXPECT_FALSE(node->isScheduled(&Witness::tick));
}

TEST_F(SceneGraph, ActionsRunBeforeTimersAndAFiredOneShotIsNoLongerScheduled) {
    // Scheduled before the action below, yet expected after it. The callback also asks whether its
    // own entry is still there, which must already be gone while it runs.
    scene->scheduleOnce(
        "once", [&](float) { events.push_back(scene->isScheduled("once") ? "still scheduled" : "timer"); }, 0);
    scene->add(Node::create())->runAction(Act::call([&] { events.push_back("action"); }));
    // Timers can belong to something that is no node, here the fixture itself; they come after
    // those of the scene.
    director->timersOf(this).scheduleOnce(
        "once", [&](float) { events.push_back("no node"); }, 0);
    director->advance(1);
    EXPECT_THAT(events, ElementsAre("action", "timer", "no node"));
}

TEST_F(SceneGraph, PauseIsPerNodeAndUncounted) {
    Witness* node = witness(scene, "a");
    node->listen(true);
    node->schedule(&Witness::tick);
    node->runAction(Act::moveBy(1, {60, 0}));
    node->pause();
    // A second pause does not add up: the single resume below is enough to set the node going.
    node->pause();
    // Added beneath a paused node, this one ticks all the same, as a pause does not reach down the
    // tree.
    witness(node, "later")->schedule(&Witness::tick);
    tap({});
    director->step();
    EXPECT_THAT(events, ElementsAre("later tick"));
    EXPECT_EQ(node->getPositionX(), 0);

    node->resume();
    director->advance(1);
    EXPECT_EQ(node->getPositionX(), 60);
}

TEST_F(SceneGraph, AMoveAddsToOtherMovesAndCompositesKeepTime) {
    auto* node = scene->add(Node::create());
    node->runAction(Act::moveTo(1, {100, 0}, Ease::BackOut));
    director->advance(0.5f);
    // Changed halfway through the move. As the move adds its share instead of setting the whole
    // position, the 30 is still there at the end.
    node->setPositionY(30);
    director->advance(0.5f);
    EXPECT_THAT(node->getPosition(), IsNear(100, 30));

    // A round lasts as long as its longer part, 0.5 seconds, so two fill the second below: 2 x 90
    // degrees, and 2 x 10 on top of the height of 30.
    node->runAction(Act::repeat(Act::together(Act::rotateBy(0.5f, 90), Act::moveBy(0.25f, {0, 10})), 2), 7);
    // An endless repeat of an action that takes no time must not keep a step from ending.
    node->runAction(Act::forever(Act::call([] {})));
    director->advance(1);
    EXPECT_FLOAT_EQ(node->getRotation(), 180);
    EXPECT_THAT(node->getPosition(), IsNear(100, 50));
    EXPECT_FALSE(node->hasAction(7));
}

TEST_F(SceneGraph, BusyNodesStepInTheOrderOfTheTreeWhateverOrderTheyGainedWorkIn) {
    // A few newcomers are placed one by one, many by one walk of the tree.
    for (const int count : {3, 40}) {
        SCOPED_TRACE(count);
        auto* layer = scene->add(Node::create());
        std::vector<Stepper*> parents;
        std::vector<Stepper*> children;
        Events expected;
        for (int index = 0; index < count; ++index) {
            parents.push_back(stepper(layer, fmt::format("{}", index), index));
            children.push_back(stepper(parents.back(), fmt::format("{} child", index)));
            expected.insert(expected.end(), {fmt::format("{}", index), fmt::format("{} child", index)});
        }
        // Children before their parents and the last first, half in one step and the rest in the next.
        for (int index = count - 1; index >= 0; index -= 2) children[index]->scheduleUpdate();
        director->step();
        for (int index = count - 1; index >= 0; --index) {
            // Some children are already scheduled from the step before; asking again must not give
            // them two updates in one step.
            children[index]->scheduleUpdate();
            parents[index]->scheduleUpdate();
        }
        events.clear();
        director->step();
        EXPECT_EQ(events, expected);

        // The first goes to the back, and its child with it.
        parents.front()->setLocalZOrder(count);
        // Each parent and its child take two entries, so moving two from the front to the back
        // matches the new z.
        std::rotate(expected.begin(), expected.begin() + 2, expected.end());
        events.clear();
        director->step();
        EXPECT_EQ(events, expected);

        // A child that moves to another parent follows it.
        children[1]->detach();
        parents[0]->addChild(children[1]);
        std::erase(expected, "1 child");
        // The parent with index 0 is the last by now, and the newcomer comes after the child it
        // already has, so its line ends the list.
        expected.push_back("1 child");
        events.clear();
        director->step();
        EXPECT_EQ(events, expected);
        layer->removeFromParent();
        events.clear();
    }
}

TEST_F(SceneGraph, AParentActsBeforeItsChildAndTheOverlayGoesOnWhileTheSceneIsHeld) {
    Stepper* parent = stepper(scene, "parent");
    Stepper* child = stepper(parent, "child");
    Stepper* device = stepper(director->getOverlay(), "overlay");
    for (Stepper* node : {device, child, parent}) node->scheduleUpdate();
    child->runAction(Act::call(note("child acts")));
    parent->runAction(Act::call(note("parent acts")));
    director->step();
    // The actions of the whole scene come before its first update, each in tree order although
    // work was given to the child first, and the overlay follows the scene.
    EXPECT_THAT(events, ElementsAre("parent acts", "child acts", "parent", "child", "overlay"));

    director->setSceneHeld(true);
    child->runAction(Act::call(note("child acts")));
    events.clear();
    director->step();
    EXPECT_THAT(events, ElementsAre("overlay"));
    director->setSceneHeld(false);
    events.clear();
    director->step();
    // The action given while the scene was held was kept, and runs in the first step after.
    EXPECT_THAT(events, ElementsAre("child acts", "parent", "child", "overlay"));
}

TEST_F(SceneGraph, WorkGainedOutsideTheSceneWaitsForItAndEndsWhenTheNodeLeaves) {
    const Strong<Stepper> node = new Stepper("a", events);
    node->scheduleUpdate();
    node->runAction(Act::moveBy(1, {60, 0}));
    director->advance(0.5f);
    EXPECT_THAT(events, ElementsAre());
    EXPECT_EQ(node->getPositionX(), 0);

    scene->addChild(node);
    director->advance(0.5f);
    // Half a second makes 30 steps, each with one update, and takes the move half of its 60.
    EXPECT_EQ(events.size(), 30u);
    EXPECT_NEAR(node->getPositionX(), 30, 0.01f);

    // Set aside, it keeps its work for later; removed, it loses it.
    node->detach();
    director->advance(0.5f);
    EXPECT_EQ(events.size(), 30u);
    scene->addChild(node);
    director->advance(0.5f);
    EXPECT_EQ(events.size(), 60u);
    EXPECT_NEAR(node->getPositionX(), 60, 0.01f);

    node->runAction(Act::moveBy(1, {60, 0}));
    node->removeFromParent();
    scene->addChild(node);
    director->advance(0.5f);
    // Neither count nor position has changed, as the removal dropped both the update and the new
    // move, and adding the node again brings neither back.
    EXPECT_EQ(events.size(), 60u);
    EXPECT_NEAR(node->getPositionX(), 60, 0.01f);
}

TEST_F(SceneGraph, ANodeRemovedInAStepDoesNothingMoreAndOneAddedStartsInTheNext) {
    Stepper* first = stepper(scene, "first");
    Stepper* second = stepper(scene, "second", 1);
    const Weak<Node> removed = second;
    for (Stepper* node : {first, second}) node->scheduleUpdate();
    second->runAction(Act::forever(Act::call(note("second acts"))));
    second->schedule("tick", [this](float) { events.push_back("second ticks"); });
    // Runs within the step, after the actions but before the second node's timer and update, which
    // must therefore not happen. The node added at z -1 comes earlier in the tree, but waits for
    // the next step.
    first->onUpdate = [this, second] {
        second->removeFromParent();
        stepper(scene, "added", -1)->scheduleUpdate();
    };
    director->step();
    EXPECT_THAT(events, ElementsAre("second acts", "first"));
    EXPECT_EQ(removed.get(), nullptr);

    events.clear();
    director->step();
    EXPECT_THAT(events, ElementsAre("added", "first"));
}

TEST_F(SceneGraph, TouchesGoTopDownUntilOneIsSwallowed) {
    witness(scene, "bottom")->listen(true);
    Witness* layer = witness(scene, "layer");
    layer->listen(false);
    witness(layer, "behind", -1)->listen(true);
    Witness* hidden = witness(layer, "hidden");
    // Takes the touch but lets it go on to the nodes below. That the node is invisible does not
    // keep touches from it.
    hidden->listen(true)->swallows = false;
    hidden->setVisible(false);
    tap({});
    // The layer declines, so it gets no end; the one behind it takes and swallows the touch, so
    // the bottom never hears of it.
    EXPECT_THAT(events, ElementsAre("hidden began", "layer began", "behind began", "hidden ended", "behind ended"));
}

TEST_F(SceneGraph, ZAndTagMayChangeAfterAddingAndATagFindsTheFirstDirectChild) {
    Witness* front = witness(scene, "front", 1);
    Witness* back = witness(scene, "back");
    // Both decline, so that each tap reaches both and shows their order from the top down.
    front->listen(false);
    back->listen(false);
    back->setLocalZOrder(2);
    tap({});
    EXPECT_THAT(events, ElementsAre("back began", "front began"));

    // Now level with the other at z 1, it stays on top, as it was the last to be given that z.
    back->setLocalZOrder(1);
    events.clear();
    tap({});
    EXPECT_THAT(events, ElementsAre("back began", "front began"));

    auto* grandchild = front->add(Node::create());
    grandchild->setTag(7);
    // The tag sits on a grandchild, which a search among direct children does not find.
    EXPECT_EQ(scene->getChildByTag(7), nullptr);
    back->setTag(7);
    front->setTag(7);
    EXPECT_EQ(scene->getChildByTag(7), front);
    EXPECT_EQ(scene->getChildByTag<Witness>(7), front);
    // The child with this tag is a plain node, so asking for a Witness answers null, while the
    // untyped call below finds it.
    EXPECT_EQ(front->getChildByTag<Witness>(7), nullptr);
    EXPECT_EQ(front->getChildByTag(7), grandchild);
}

TEST_F(SceneGraph, EachFingerKeepsItsIdentityStartAndPreviousPoint) {
    // Writes the finger's number, then its start, previous and current points. The answer of true
    // takes the touch at its beginning and is ignored for the other two calls.
    const auto note = [&](const char* what) {
        return [=, this](const Touch& touch) {
            events.push_back(fmt::format("{} {} {:.0f},{:.0f} {:.0f},{:.0f} {:.0f},{:.0f}", what, touch.id,
                                         touch.start.x, touch.start.y, touch.previous.x, touch.previous.y,
                                         touch.location.x, touch.location.y));
            return true;
        };
    };
    scene->addTouchListener({.onBegan = note("began"), .onMoved = note("moved"), .onEnded = note("ended")});
    Input::touchBegan(4, {10, 10});
    Input::touchBegan(9, {500, 500});
    Input::touchMoved(4, {20, 30});
    Input::touchMoved(9, {490, 480});
    // The previous point must be 20, 30, this finger's own last one, although the other finger has
    // moved in between.
    Input::touchMoved(4, {25, 40});
    Input::touchEnded(4, {26, 41});
    Input::touchEnded(9, {490, 480});
    EXPECT_THAT(events,
                ElementsAre("began 4 10,10 10,10 10,10", "began 9 500,500 500,500 500,500", "moved 4 10,10 10,10 20,30",
                            "moved 9 500,500 500,500 490,480", "moved 4 10,10 20,30 25,40", "ended 4 10,10 25,40 26,41",
                            "ended 9 500,500 490,480 490,480"));
}

TEST_F(SceneGraph, ATouchIsCancelledForANodeThatWasPausedMeanwhile) {
    Witness* node = witness(scene, "a");
    node->listen(true);
    Input::touchBegan(1, {});
    // Paused between the beginning and the end, the node must hear of a cancellation instead of
    // the end, so that it is not left waiting with a touch half done.
    node->pause();
    Input::touchEnded(1, {});
    EXPECT_THAT(events, ElementsAre("a began", "a cancelled"));
}

TEST_F(SceneGraph, ACustomEventReachesOnlyLivingListenersOfItsName) {
    const auto note = [&](const std::string& data) { events.push_back(data); };
    const CustomEvent picked("picked", note), other("other", note);
    { const CustomEvent gone("picked", note); }
    CustomEvent::dispatch("picked", "cat.png");
    EXPECT_THAT(events, ElementsAre("cat.png"));
}

}  // namespace
