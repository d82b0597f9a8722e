#include "support/ScreenReplies.h"

#include <filesystem>

#include "engine/files/Files.h"
#include "model/AppConstants.h"
#include "storage/MySqlite.h"

namespace {

bool isShown(const ScreenEntry& screen) {
    return std::ranges::count(ScreenRegistry::shown(), screen.name) > 0;
}

}  // namespace

ScreenRepliesTest::ScreenRepliesTest() {
    MySqlite::copyData(AppConstants::kCatalogueDatabase);
    TestDatabases::signInVisitor();
    UserInfo::getInstance()->isFirstLogin = false;
    UserInfo::getInstance()->isStartGaussDone = true;
}

void ScreenRepliesTest::feedEveryBadReply(const ScreenEntry& screen) {
    if (screen.kind == ScreenEntry::Kind::Layer) {
        ScreenRegistry::find("StartScene")->open();
        director->step();
    }
    screen.open();
    director->step();
    bool wasShown = isShown(screen);
    // What the screen asked for itself has come, and whatever it asks for from now on fails. A screen that waits for
    // its data shows only then, and one that is done with it may have gone by then.
    deliverResults();
    director->step();
    wasShown = wasShown || isShown(screen);
    EXPECT_TRUE(wasShown) << "the opener shows no " << screen.name;
    server_.stop();
    const Record::Account before = *UserInfo::getInstance();
    const auto mediaBefore = storedMedia();

    feedBadRepliesToEveryRow();
    for (int frame = 0; frame < 3; ++frame) director->step();

    EXPECT_TRUE(runningScene());
    EXPECT_EQ(*UserInfo::getInstance(), before);
    EXPECT_EQ(storedMedia(), mediaBefore);
}

std::vector<std::string> ScreenRepliesTest::storedMedia() {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Files::writablePath())) {
        const std::string path = entry.path().string().substr(Files::writablePath().size());
        if (path.starts_with("head/") || path.starts_with("record/") || path.starts_with("readstory/"))
            paths.push_back(path);
    }
    return paths;
}
