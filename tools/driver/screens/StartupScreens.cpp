// Shortcuts through the start-up, and the logo scene's guide.
#include "driver/Command.h"
#include "screens/startup/LogoScene.h"
#include "storage/MySqlite.h"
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

void openWelcome(Call&) {
    auto* logo = findScene<LogoScene>();
    if (!logo) fail("the logo scene is not running");
    logo->addGuide();
}

const Commands kCommands{{"see-guides", seeGuides}};

const Screens kScreens{{"welcome", openWelcome}};

}  // namespace
