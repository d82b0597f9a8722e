// Shortcuts through the start-up, and those of its screens that it does not pass.
#include "driver/Command.h"
#include "engine/files/Files.h"
#include "screens/startup/LoadingScene.h"
#include "screens/startup/LogoScene.h"
#include "server/StoryServer.h"
#include "storage/MySqlite.h"
#include "ui/DownloadLayer.h"
#include "ui/Layers.h"

namespace {

void seeGuides(Call&) {
    const auto database = MySqlite::user();
    UserInfo* user = UserInfo::getInstance();
    const bool isStored = database->transact([&] {
        for (int number = toInt(GuideId::CreateStory); number <= toInt(GuideId::ChooseAnimation); ++number) {
            if (!user->isHelpOwn(GuideId(number))) database->insertHelp(GuideId(number));
            user->addOwned(propListId(PropListId::Help, number));
        }
        return true;
    });
    if (!isStored) fail("the guides cannot be stored");
    database->sendUserInfoToServer();
}

// open download PATH-ON-THE-SERVER FILE
void openDownload(Call& call) {
    const auto url = call.session.server().address() + call.text();
    showLayer(DownloadLayer::create(url, Files::writablePath() + call.text()), LayerTag::Download);
}

void openWelcome(Call&) {
    auto* logo = findScene<LogoScene>();
    if (!logo) fail("the logo scene is not running");
    logo->addGuide();
}

const Commands kCommands{{"see-guides", seeGuides}};

const Screens kScreens{
    {"download", openDownload},
    {"welcome", openWelcome},
    {"loading",
     [](Call&) { Director::getInstance()->replaceScene(LoadingScene::create(LoadingScene::LOAD_TYPE::Start)); }},
};

}  // namespace
