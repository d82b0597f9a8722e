// The bad-reply test of a screen: open over an empty server while every row of the reply table gets every kind of bad
// reply. The sanitizers watch for a crash; the test, for anything stored.
#pragma once

#include <string>
#include <vector>

#include "support/Network.h"
#include "support/TestServer.h"
#include "support/UiTest.h"
#include "ui/ScreenRegistry.h"

class ScreenRepliesTest : public UiTest {
protected:
    ScreenRepliesTest();

    // Opens the screen, on the hub if it is a layer, and checks that it shows; then feeds the bad replies and checks
    // that the app runs on, with the user and the stored media as they were.
    void feedEveryBadReply(const ScreenEntry& screen);

private:
    static std::vector<std::string> storedMedia();

    TestServer server_{TestServer::World::Empty};
    NetworkSession session_{server_.address()};
};
