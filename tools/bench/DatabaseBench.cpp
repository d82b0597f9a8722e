// The app opens the user database for each use, so the key must cost little.
#include <cmath>

#include "Bench.h"
#include "engine/files/Files.h"
#include "model/AppConstants.h"
#include "model/LocalFileLayout.h"
#include "storage/MySqlite.h"
#include "storage/Table.h"

namespace {

constexpr int kTurns = 100;
constexpr int kRounds = 9;

// An open, a query and a close of the keyed database against the same on a plain copy. It should stay at 3 or below.
double openRatio() {
    const UserInfo::StoryInfo story{.storyId = "measured"};
    const auto keyedPath = LocalFileLayout::topFile(AppConstants::kUserDatabase);
    const auto plainPath = LocalFileLayout::topFile("plain.sqlite");
    auto* database = MySqlite::getInstance();
    bool works = MySqlite::copyData(AppConstants::kUserDatabase);
    works = works && MySqlite::user()->insertStoryInfo(story);
    works = works && database->decryptSqlite() && Files::write(plainPath, Files::read(keyedPath)) &&
            database->encryptSqlite();
    if (!works) return NAN;

    const auto useKeyed = [&] { works &= MySqlite::user()->haveStory(story.storyId); };
    const auto usePlain = [&] {
        Connection connection;
        connection.open({plainPath, Connection::Access::Write});
        works &= Table(connection, AppConstants::kStoryTable).has("openRatio", where("storyId = ?", story.storyId));
    };
    // In turns, so that other work on the machine slows both alike.
    double keyed = 0;
    double plain = 0;
    for (int turn = 0; turn < kTurns; ++turn) {
        keyed += Bench::medianSeconds(kRounds, useKeyed);
        plain += Bench::medianSeconds(kRounds, usePlain);
    }
    return works ? keyed / plain : NAN;
}

const Bench::Figure kOpenRatio("db.open_ratio", openRatio, 3);

}  // namespace
