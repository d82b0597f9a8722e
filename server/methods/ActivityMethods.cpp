// The server's state, and the small things of a day: history, sign-ins, prizes and tips.
#include <chrono>

#include "model/Dates.h"
#include "model/Strings.h"
#include "protocol/wire/Constants.h"
#include "server/methods/Methods.h"
#include "server/operator/Updates.h"

namespace Server {
namespace {

// Handlers share one signature to fit in kMethods, so those that need neither the store nor the
// call leave the parameters unnamed.
Reply confirmReachable(Store&, const Call&) {
    return {std::string(Wire::kReachable)};
}

Reply getTime(Store&, const Call&) {
    return {Global::getCompleteCurrentTime()};
}

Reply getVersion(Store& store, const Call&) {
    return {newestAppVersion(store)};
}

// The reader comes first and the story second. setBrowsedTime and forgetBrowsed both find their
// entry by this id.
std::string browsedId(const Call& call) {
    return pairId(call.text("browseUid"), call.text("storyId"));
}

// Puts the whole entry, while setBrowsedTime below changes nothing but the time of one that is
// stored.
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

// Done even when there was no such entry, so the app may repeat the call.
Reply forgetBrowsed(Store& store, const Call& call) {
    store.browsed.remove(browsedId(call));
    return Reply::done();
}

// A day of the calendar in the app's form, as in 2018-3-7.
bool isDay(std::string_view text) {
    const auto parts = Global::strSeparateToVector(text, "-");
    std::vector<int> numbers;
    for (const auto& part : parts) {
        const auto number = parseNumber(part);
        // A leading zero is refused, so that 2018-03-07 does not pass as a second spelling of
        // 2018-3-7.
        if (!number || part.starts_with('0') || *number <= 0) return false;
        numbers.push_back(*number);
    }
    // Checked before the date is built: the count guards the indexes below, and std::chrono::year
    // holds only a small range of numbers.
    if (numbers.size() != 3 || numbers[0] < 1000 || numbers[0] > 9999) return false;
    const std::chrono::year_month_day day{std::chrono::year(numbers[0]), std::chrono::month(numbers[1]),
                                          std::chrono::day(numbers[2])};
    // Knows the length of months and the leap years: 2020-2-29 is a day, 2018-2-29 is not.
    return day.ok();
}

// The day is the one the app sends, not the server's own, hence the check of its form before it is
// stored.
Reply signIn(Store& store, const Call& call) {
    const auto day = sentRecord<SignInInfo>(call, "signInfo", &SignInInfo::uid, &SignInInfo::signInTime);
    if (!day || !isDay(day->signInTime)) return Reply::refusal();
    store.signIns.add(*day);
    return Reply::done();
}

// The login screen shows only the first notice of a kind, so the newest come first.
Reply listPrizes(Store& store, const Call&) {
    // Read once, so that all prizes are compared with the same moment. A prize that ends at
    // exactly this time is still listed.
    const auto now = Global::getCompleteCurrentTime();
    return json(newestFirst(only(
        store.prizes.all(), [&](const PrizeInfo& prize) { return Global::compareDate(prize.endTime, now) >= 0; })));
}

// The prize must exist and the user id must not be empty. The number is turned back into text, so
// the stored id has one form however it was sent.
Reply takePrize(Store& store, const Call& call) {
    const auto prizeId = call.number("prizeId");
    if (!prizeId || call.text("uid").empty() || !store.prizes.has(std::to_string(*prizeId))) return Reply::refusal();
    store.takenPrizes.add(call.text("uid"), std::to_string(*prizeId));
    return Reply::done();
}

// The ids as one text, such as 3,8. A user without prizes gets a refusal, not an empty text.
Reply listTakenPrizes(Store& store, const Call& call) {
    const auto ids = store.takenPrizes.of(call.text("uid"));
    return ids.empty() ? Reply::refusal() : Reply{fmt::to_string(fmt::join(ids, ","))};
}

// Ties the service and the method name that the app calls to the function that answers. The names
// are the app's, so renaming one here cuts off the apps that call it.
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

// The span points into the table, which lives as long as the program.
std::span<const Method> activityMethods() {
    return kMethods;
}

}  // namespace Server
