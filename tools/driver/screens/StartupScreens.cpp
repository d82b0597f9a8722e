// Shortcuts through the start-up, and the logo scene's guide.
#include "driver/Command.h"
#include "screens/startup/LogoScene.h"
#include "storage/MySqlite.h"
#include "ui/Layers.h"

namespace {

// A user database that cannot be read keeps them in memory only. The picks of the day, which open by themselves on
// the first hub of a run that leads no guide, count as seen too, so that the hub is quiet.
void seeGuides(Call&) {
    UserInfo* user = UserInfo::getInstance();
    user->isShowDailyRecommend = false;
    std::vector<GuideId> unseen;
    for (int number = toInt(GuideId::CreateStory); number <= toInt(GuideId::ChooseAnimation); ++number) {
        if (!user->isHelpOwn(GuideId(number))) unseen.push_back(GuideId(number));
        user->addOwned(propListId(PropListId::Help, number));
    }
    if (!MySqlite::getInstance()->isUserDatabaseReadable()) return;
    const auto database = MySqlite::user();
    const bool isStored = database->transact([&] {
        for (const GuideId guide : unseen) database->insertHelp(guide);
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
