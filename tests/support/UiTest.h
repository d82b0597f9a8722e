// The base of tests that show the app's widgets: the kit's pictures are loaded (those that the hub shares with other
// screens lie in its sheet), and the device is fresh.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "model/UserInfo.h"
#include "support/SceneTest.h"
#include "support/TestDatabases.h"

class UiTest : public SceneTest {
protected:
    UiTest() {
        for (const char* sheet : {"ui/ui.plist", "start/start.plist"}) SpriteFrameCache::addSheet(sheet);
        Audio::forgetPlayed();
    }
    // Screens that save as they go need the databases still.
    ~UiTest() override { director->reset(); }

    // The topmost visible node under `root` that shows this text or picture, or null.
    static const Node* findShown(std::string_view what, const Node* root = runningScene()) {
        if (!root->isVisible()) return nullptr;
        for (auto child = root->getChildren().rbegin(); child != root->getChildren().rend(); ++child)
            if (const Node* found = findShown(what, *child)) return found;
        return root->describe() == what ? root : nullptr;
    }

    static void tapOn(std::string_view what) {
        const Node* node = findShown(what);
        ASSERT_TRUE(node) << what << " is not shown";
        tap(node->getWorldBox().center());
    }

    // Lets slides and presses come to rest.
    void settle() { director->advance(0.3f); }

    TestDatabases device;
};
