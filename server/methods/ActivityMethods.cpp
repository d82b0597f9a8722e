// The server's state, and the small things of a day: history, sign-ins, prizes and tips.
#include "model/Dates.h"
#include "protocol/wire/Constants.h"
#include "server/methods/Methods.h"
#include "server/operator/Updates.h"

namespace Server {
namespace {

Reply confirmReachable(Store&, const Call&) {
    return {std::string(Wire::kReachable)};
}

Reply getTime(Store&, const Call&) {
    return {Global::getCompleteCurrentTime()};
}

Reply getVersion(Store& store, const Call&) {
    return {newestAppVersion(store)};
}

std::string browsedId(const Call& call) {
    return pairId(call.text("browseUid"), call.text("storyId"));
}

Reply saveBrowsed(Store& store, const Call& call) {
    const auto entry =
        sentRecord<BrowseStoryInfo>(call, "browseInfo", &BrowseStoryInfo::storyId, &BrowseStoryInfo::browseUid);
    if (entry) store.browsed.put(*entry);
    return Reply::doneIf(entry.has_value());
}

Reply setBrowsedTime(Store& store, const Call& call) {
    return Reply::doneIf(store.browsed.change(
        browsedId(call), [&](BrowseStoryInfo& entry) { entry.browseTime = call.text("browseTime"); }));
}

Reply forgetBrowsed(Store& store, const Call& call) {
    store.browsed.remove(browsedId(call));
    return Reply::done();
}

Reply signIn(Store& store, const Call& call) {
    const auto day = sentRecord<SignInInfo>(call, "signInfo", &SignInInfo::uid, &SignInInfo::signInTime);
    if (day) store.signIns.add(*day);
    return Reply::doneIf(day.has_value());
}

// The login screen shows only the first notice of a kind, so the newest come first.
Reply listPrizes(Store& store, const Call&) {
    const auto now = Global::getCompleteCurrentTime();
    return json(newestFirst(only(
        store.prizes.all(), [&](const PrizeInfo& prize) { return Global::compareDate(prize.endTime, now) >= 0; })));
}

Reply takePrize(Store& store, const Call& call) {
    const auto prizeId = call.number("prizeId");
    if (!prizeId || call.text("uid").empty()) return Reply::refusal();
    store.takenPrizes.add(call.text("uid"), std::to_string(*prizeId));
    return Reply::done();
}

Reply listTakenPrizes(Store& store, const Call& call) {
    const auto ids = store.takenPrizes.of(call.text("uid"));
    return ids.empty() ? Reply::refusal() : Reply{fmt::to_string(fmt::join(ids, ","))};
}

constexpr Method kMethods[] = {
    {Service::Story, "checkNet", confirmReachable},
    {Service::Story, "getNetTime", getTime},
    {Service::Story, "getVersion", getVersion},
    {Service::Story, "browseStory", saveBrowsed},
    {Service::Story, "modBrowseStory", setBrowsedTime},
    {Service::Story, "delBrowseStory", forgetBrowsed},
    {Service::Story, "getBrowseStory", listOfUser<&Store::browsed>},
    {Service::Story, "signIn", signIn},
    {Service::Story, "getSignInByUid", listOfUser<&Store::signIns>},
    {Service::Story, "getTipList", listAll<&Store::tips>},
    {Service::Story, "getActivePrize", listPrizes},
    {Service::User, "saveUserPrize", takePrize},
    {Service::User, "getPrizeHistory", listTakenPrizes},
};

}  // namespace

std::span<const Method> activityMethods() {
    return kMethods;
}

}  // namespace Server
