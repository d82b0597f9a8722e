// Plays the app with seeded random input, as a small child might.
#pragma once

#include <map>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "driver/ScreenWatch.h"
#include "driver/Session.h"
#include "driver/monkey/FlakyServer.h"
#include "engine/scene/Director.h"

class Monkey {
public:
    // A screen that stays in front this many moves gets as many again, with a sound server, before it counts as a trap.
    static constexpr int kMovesToLeave = 1200;

    Monkey(Session& session, unsigned seed);

    // Fails the script on a missing asset, and on a screen that no input can leave: one that stays in front for twice
    // `kMovesToLeave` moves. The offer of a newer app, which is made to be left only by updating or quitting, ends the
    // run once its buttons have been checked.
    void play(int moves);
    // The registered screens reached, and those that a child can reach but the run did not, among other findings.
    std::string report();

private:
    int draw(int below) { return static_cast<int>(random_() % below); }
    Vec2 anywhere() { return {draw(kWinSize.width), draw(kWinSize.height)}; }
    // Mostly something that can be tapped on the screens in front, and rather what has been tapped least. With
    // `ratherItems`, mostly a thing of a page where there is one.
    Vec2 target(bool ratherItems = false);
    // Notes what the last moves touched, if its screen has gone since: a screen may take a while to slide away.
    void learnWayOut();

    void move();
    void tap();
    void doubleTap();
    void hold();
    void drag();
    void swipe();
    void twoFingers();
    void wheel();
    void type();
    void pressBack();
    void leaveAndReturn();
    void dawdle();

    void checkNewerAppOffer();

    void noteScreens();
    void waitOutBusyOverlay();
    void checkAssets(int move);
    void leaveIfStuck();

    Session& session_;
    FlakyServer server_;
    std::mt19937 random_;
    // How often each thing has been tapped, by the name that `target` gives it.
    std::map<std::string, int> tapCounts_;
    // What the last moves touched, on which screen, and the things that have closed the screen that they were on.
    struct Touched {
        Weak<Node> screen;
        std::string thing;
    };
    std::vector<Touched> recentlyTouched_;
    std::set<std::string> waysOut_;
    ScreenWatch screens_;
    std::set<std::string> missingAfterTrouble_;
    std::map<std::string, int> overlayTimeouts_;
    // Each open screen that has been in front, and for how many moves; the most of them.
    struct Stay {
        Weak<Node> screen;
        int moves = 0;
    };
    std::vector<Stay> stays_;
    int longestStay_ = 0;
    std::optional<int> endedOnOffer_;
};
