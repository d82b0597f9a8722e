// The editor on a story that is stored already.
#include "driver/Command.h"
#include "engine/scene/Director.h"
#include "screens/editor/GameScene.h"

namespace {

// open edit-story ID
void openStory(Call& call) {
    auto* scene = GameScene::create(call.text());
    if (!scene) fail("there is no such story");
    Director::getInstance()->replaceScene(scene);
}

const Screens kOverlayScreens{{"edit-story", openStory}};

}  // namespace
