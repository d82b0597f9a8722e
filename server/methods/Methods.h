// The methods of the three services. Each topic lists its own in a table; a call runs inside one transaction, and a
// refusal undoes whatever the method stored.
#pragma once

#include <span>

#include "server/http/Call.h"
#include "server/methods/Bounds.h"
#include "server/store/Store.h"

namespace Server {

enum class Service { Story, User, Upload };

// The app's head pictures are small: a WeChat head, or a photo that the host shrinks to 640 pixels a side, which even
// as a PNG of noise stays under 1.7 MB. Every head goes into the archive of all heads that each app fetches.
inline constexpr std::size_t kMostHeadBytes = 2 << 20;

struct Method {
    Service service;
    std::string_view name;
    Reply (*answer)(Store&, const Call&);
};

std::span<const Method> userMethods();
std::span<const Method> storyMethods();
std::span<const Method> storyListMethods();
std::span<const Method> fileMethods();
std::span<const Method> feedbackMethods();
std::span<const Method> friendMethods();
std::span<const Method> teacherMethods();
std::span<const Method> shopMethods();
std::span<const Method> crowdfundingMethods();
std::span<const Method> activityMethods();

// Any request: a method of a service, a file of an update or the app's package.
Reply answerCall(Store& store, const Call& call);

// A record or a list of them.
template <class Value>
Reply json(const Value& value) {
    return {Wire::toJson(value)};
}

template <class Kind>
Reply json(const std::optional<Kind>& record) {
    return record ? json(*record) : Reply::refusal();
}

// The record in a form field, its texts bounded. Nothing when its JSON is broken or one of the `needed` texts is empty.
template <class Kind, class... Text>
std::optional<Kind> sentRecord(const Call& call, std::string_view field, Text... needed) {
    auto record = Wire::parseRecord<Kind>(call.text(field));
    if (record) bound(*record);
    return record && (!((*record).*needed).empty() && ...) ? record : std::nullopt;
}

template <class Kind, class Test>
std::vector<Kind> only(std::vector<Kind> records, Test test) {
    std::erase_if(records, [&](const Kind& record) { return !test(record); });
    return records;
}

template <class Kind>
std::vector<Kind> newestFirst(std::vector<Kind> records) {
    std::ranges::reverse(records);
    return records;
}

// The whole of a table, as in listAll<&Store::tags>.
template <auto table>
Reply listAll(Store& store, const Call&) {
    return json((store.*table).all());
}

// The records of the user that the call names.
template <auto table>
Reply listOfUser(Store& store, const Call& call) {
    return json((store.*table).of(call.text("uid")));
}

// Whether a search for `wanted` finds `text`. The case of Latin letters doesn't count.
bool matchesSearch(std::string_view text, std::string_view wanted);

}  // namespace Server
