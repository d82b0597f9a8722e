// Every screen that a route reaches, open while every row of the table gets every kind of bad reply. The sanitizers
// watch for a crash; the test, for anything stored.
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/files/Files.h"
#include "model/AppConstants.h"
#include "screens/editor/ChooseClassifyLayer.h"
#include "screens/editor/ResultLayer.h"
#include "screens/editor/choosers/ChooseBgLayer.h"
#include "screens/hub/StartScene.h"
#include "screens/playback/BedtimeStoryLayer.h"
#include "screens/playback/BedtimeStorySetLayer.h"
#include "screens/playback/PlayStory.h"
#include "screens/playback/ReplayLayer.h"
#include "screens/publishing/MaxUploadStoryNumLayer.h"
#include "screens/publishing/UploadLayer.h"
#include "screens/publishing/UploadStoryLayer.h"
#include "screens/shop/ShopLayer.h"
#include "screens/startup/HotUpdate.h"
#include "screens/startup/LoginScene.h"
#include "screens/startup/SynchroDataScene.h"
#include "storage/MySqlite.h"
#include "support/Network.h"
#include "support/TestServer.h"
#include "support/UiTest.h"
#include "ui/Layers.h"

using namespace testing;

namespace {

struct Opening {
    const char* name;
    void (*open)();
};

template <class SceneClass>
void runScene() {
    Director::getInstance()->replaceScene(SceneClass::create());
}

// On the hub, as the app shows them.
template <auto make, LayerTag tag>
void onHub() {
    Director::getInstance()->replaceScene(StartScene::create());
    Director::getInstance()->step();
    showLayer(make(), tag);
}

UserInfo::StoryInfo someStory() {
    return {.uid = "author",
            .storyId = "s1",
            .storyName = "Sea",
            .pageNum = 1,
            .status = StoryStatus::Passed,
            .type = StoryType::Picture};
}

UploadLayer* uploadDialog() {
    return UploadLayer::create(std::make_shared<UploadFiles>(UploadFiles{{"s1_1.mp3", "ID3"}}), [] {});
}

const Opening kOpenings[] = {
    {"HotUpdate", runScene<HotUpdate>},
    {"Login", runScene<LoginScene>},
    {"Synchro", runScene<SynchroDataScene>},
    {"Replay", onHub<ReplayLayer::create, LayerTag::Replay>},
    {"Bedtime", onHub<BedtimeStoryLayer::create, LayerTag::BedtimeStory>},
    {"BedtimeSet", onHub<[] { return BedtimeStorySetLayer::create(someStory()); }, LayerTag::BedtimeStorySet>},
    {"PlayStory", onHub<[] { return PlayStory::create(someStory()); }, LayerTag::PlayStory>},
    {"ChooseBg", onHub<[] { return ChooseBgLayer::create(ChooseBgLayer::Mode::PictureBooks); }, LayerTag::ChooseBg>},
    {"ChooseClassify", onHub<[] { return ChooseClassifyLayer::create({22}, [](const auto&, const auto&) {}); },
                             LayerTag::ChooseClassify>},
    {"Result", onHub<[] { return ResultLayer::create(someStory()); }, LayerTag::Result>},
    {"UploadStory", onHub<UploadStoryLayer::create, LayerTag::UploadStory>},
    {"MaxUploadStoryNum", onHub<[] { return MaxUploadStoryNumLayer::create([] {}); }, LayerTag::MaxUploadStoryNum>},
    {"Upload", onHub<uploadDialog, LayerTag::Upload>},
    {"Shop", onHub<[] { return ShopLayer::create(ShopTab::Props, false); }, LayerTag::Shop>},
};

class ScreenReplies : public UiTest, public WithParamInterface<Opening> {
protected:
    ScreenReplies() {
        MySqlite::copyData(AppConstants::kCatalogueDatabase);
        TestDatabases::signInVisitor();
        UserInfo::getInstance()->isFirstLogin = false;
        UserInfo::getInstance()->isStartGaussDone = true;
    }

    static std::vector<std::string> storedMedia() {
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Files::writablePath())) {
            const std::string path = entry.path().string().substr(Files::writablePath().size());
            if (path.starts_with("head/") || path.starts_with("record/") || path.starts_with("readstory/"))
                paths.push_back(path);
        }
        return paths;
    }

    TestServer server{TestServer::World::Empty};
    NetworkSession session{server.address()};
};

}  // namespace

TEST_P(ScreenReplies, SurviveEveryBadReplyAndStoreNothing) {
    GetParam().open();
    director->step();
    // What the screen asked for itself has come, and whatever it asks for from now on fails.
    deliverResults();
    server.stop();
    const Record::Account before = *UserInfo::getInstance();
    const auto mediaBefore = storedMedia();

    feedBadRepliesToEveryRow();
    for (int frame = 0; frame < 3; ++frame) director->step();

    EXPECT_TRUE(runningScene());
    EXPECT_EQ(*UserInfo::getInstance(), before);
    EXPECT_EQ(storedMedia(), mediaBefore);
}

INSTANTIATE_TEST_SUITE_P(, ScreenReplies, ValuesIn(kOpenings),
                         [](const TestParamInfo<Opening>& info) { return std::string(info.param.name); });
