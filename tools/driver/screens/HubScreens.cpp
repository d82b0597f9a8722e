// The hub without the start-up before it.
#include "driver/Command.h"
#include "screens/hub/StartScene.h"

namespace {

const Screens kHubScreens{
    {"hub", [](Call&) { Director::getInstance()->replaceScene(StartScene::create()); }},
};

}  // namespace
