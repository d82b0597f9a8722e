// The app opens the user database for each use, so the key must cost little.
#include <cmath>

#include "Bench.h"
#include "engine/files/Files.h"
#include "model/AppConstants.h"
#include "model/LocalFileLayout.h"
#include "storage/MySqlite.h"
#include "storage/Table.h"

namespace {

constexpr int kRounds = 500;

// An open, a query and a close of the keyed database against the same on a plain copy. It should stay at 3 or below.
double openRatio() {
    const UserInfo::StoryInfo story{.storyId = "measured"};
    const auto keyedPath = LocalFileLayout::topFile(AppConstants::kUserDatabase);
    const auto plainPath = LocalFileLayout::topFile("plain.sqlite");
    auto* database = MySqlite::getInstance();
    bool works = MySqlite::copyData(AppConstants::kUserDatabase);
    works = works && MySqlite::user()->insertStoryInfo(story);
    works = works && database->decryptSqlite() && Files::write(plainPath, Files::read(keyedPath)) && database->encryptSqlite();
    if (!works) return NAN;

    const double keyed = Bench::medianSeconds(kRounds, [&] { works &= MySqlite::user()->haveStory(story.storyId); });
    const double plain = Bench::medianSeconds(kRounds, [&] {
        Connection connection;
        connection.open({plainPath, Connection::Access::Write});
        works &= Table(connection, AppConstants::kStoryTable).has("openRatio", where("storyId = ?", story.storyId));
    });
    return works ? keyed / plain : NAN;
}

const Bench::Figure kOpenRatio("db.open_ratio", openRatio);

}  // namespace
