/*
 * Fills a progress bar for a fixed time, unconnected to any real loading, and at its end moves on
 * to the hub if the type is Start. Creating the scene also changes the shared user state: it ends
 * the first login and has the other users' heads updated once.
 */
#include "screens/startup/LoadingScene.h"

#include "engine/nodes/ProgressBar.h"
#include "screens/hub/StartScene.h"
#include "storage/MySqlite.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr float kStartSeconds = 3;
constexpr float kGameSeconds = 2;

}  // namespace

REGISTER_SCREEN(
    LoadingScene,
    {.open = [] { Director::getInstance()->replaceScene(LoadingScene::create(LoadingScene::LOAD_TYPE::Start)); },
     .kind = ScreenEntry::Kind::Scene,
     .reach = ScreenEntry::Reach::Nobody});

LoadingScene::LoadingScene(LOAD_TYPE type) : type_(type) {
    UserInfo* user = UserInfo::getInstance();
    user->isFirstLogin = false;
    // The exchange sets the flag and returns its old value in one step, so later loading scenes
    // find it true and skip the update.
    if (!std::exchange(user->isAllHeadLoaded, true)) MySqlite::updateAllOtherUserHead();

    add(makeSprite("bg01.png"), kWinCenter);
    auto* track = add(makeSprite("progressbg.png"), kWinCenter + Vec2{0, 100});
    auto* bar = track->add(ProgressBar::createWithFrame("progress.png"), track->getCenter() + Vec2{0, 2});
    bar->runAction(Act::sequence(Act::progressTo(type == LOAD_TYPE::Start ? kStartSeconds : kGameSeconds, 100),
                                 Act::call([this] { endCallback(); })));
    add(makeLabel(Text::loading, {58, kWhite}), kWinCenter);
}

void LoadingScene::endCallback() const {
    if (type_ == LOAD_TYPE::Start) Director::getInstance()->replaceScene(StartScene::create());
}
