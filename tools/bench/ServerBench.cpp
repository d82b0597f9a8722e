// The local server's listings read only the records that they give, so that a store of many large stories answers a
// page as fast as a store of a few.
#include <algorithm>
#include <cmath>

#include "Bench.h"
#include "engine/files/Files.h"
#include "server/methods/Methods.h"

namespace {

constexpr int kStories = 1000;
constexpr std::size_t kLayoutBytes = 32 << 10;
constexpr int kRounds = 21;

using Fields = std::map<std::string, std::string, std::less<>>;

// What the app asks of a full store: a page of a ranking, a place in it, a search, an author's received comments, the
// hall of fame and the teachers' queues.
const std::pair<const char*, Fields> kListings[] = {
    {"userTop", {{"type", "upNum"}, {"startPos", "500"}}}, {"userTopPos", {{"type", "reward"}, {"uid", "author7"}}},
    {"getStoryByTag", {{"tags", "3"}, {"startPos", "0"}}}, {"getCommentByStoryUid", {{"uid", "author7"}}},
    {"getHallOfFameUser", {{"flag", "isHallOfFameUser"}}}, {"getWaitInfo", {}},
};

// The slowest listing's median milliseconds among kStories stories, comments and users of 32 KB each: 8 to 11 on a
// busy desk, where reading every story alone takes 170. It should stay below 50.
double slowestListingMilliseconds() {
    Server::Store store(Files::writablePath(), "12345678");
    if (!store.prepare("")) return NAN;
    const std::string large(kLayoutBytes, ',');
    const bool isFilled = store.database.transaction([&] {
        for (int index = 0; index < kStories; ++index) {
            const auto id = std::to_string(index);
            const auto author = "author" + std::to_string(index % 100);
            store.stories.put({.uid = author,
                               .storyId = "s" + id,
                               .storyName = "Story " + id,
                               .storyInfo = large,
                               .upNum = index % 37,
                               .status = StoryStatus::Passed,
                               .rewardMoney = static_cast<double>(index % 11),
                               .tagList = {index % 5},
                               .isShow = 1});
            store.comments.put({.commentId = "c" + id,
                                .content = large,
                                .sendUid = "reader",
                                .receiveStoryId = "s" + id,
                                .receiveStoryUid = author});
            Server::UserData user;
            user.uid = "user" + id;
            user.brief = large;
            user.isHallOfFameUser = user.isCommentTeacher = index % 100 == 0 ? 1 : 0;
            store.users.put(user);
        }
        return true;
    });
    if (!isFilled) return NAN;
    double slowest = 0;
    for (const auto& [method, fields] : kListings) {
        auto call = Server::Call{.path = "/StoryServer/StoryService", .fields = fields};
        call.fields["method"] = method;
        bool isAnswered = true;
        const double seconds =
            Bench::medianSeconds(kRounds, [&] { isAnswered &= !Server::answerCall(store, call).isRefusal(); });
        if (!isAnswered) return NAN;
        slowest = std::max(slowest, 1000 * seconds);
    }
    return slowest;
}

const Bench::Figure kListing("server.listing_slowest_ms", slowestListingMilliseconds, 50);

}  // namespace
