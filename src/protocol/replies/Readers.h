// The ways of reading a reply. They only read: nothing is stored, sent or shown here. Each text of a record arrives cut
// to what a user can type (Wire::Texts::Cut).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/UserInfo.h"
#include "protocol/replies/ReplyRow.h"
#include "protocol/wire/Constants.h"
#include "protocol/wire/Json.h"

struct Download {
    std::string name;        // Without folder and extension; never empty.
    std::string_view bytes;  // The response's own, valid while the reply is being delivered.
};

struct RankingPage {
    enum class Kind { Stories, Refused, Unreadable };

    Kind kind = Kind::Stories;
    std::vector<UserInfo::StoryInfo> stories;
};

namespace Read {

// What a receiver hears when the reply holds no list or no record.
enum Instead { EmptyList, Failure, Nothing };

bool isNoRefusal(std::string_view body);
bool isReachable(std::string_view body);

// The body as it is, even "-1".
Reading<std::string> anyText(const HttpResponse& response, std::string_view handler);
// In all readers from here on, "-1" is a failure unless a comment or a parameter says otherwise.
Reading<std::string> text(const HttpResponse& response, std::string_view handler);
Reading<int> number(const HttpResponse& response, std::string_view handler);
Reading<bool> isBlocked(const HttpResponse& response, std::string_view handler);
// Numbers separated by commas. Nobody hears of "-1".
Reading<std::vector<int>> prizeIds(const HttpResponse& response, std::string_view handler);

Reading<UserInfo::UserData> encryptedUser(const HttpResponse& response, std::string_view handler);
// For a screen that waits for the record: whatever is no user record is a failure.
Reading<UserInfo::UserData> awaitedUser(const HttpResponse& response, std::string_view handler);
// No record means that the server knows no such user. Whatever is neither that nor a user is a failure.
Reading<std::optional<UserInfo::UserData>> login(const HttpResponse& response, std::string_view handler);

// No file stands for "-1", and for a reply that names no usable file.
Reading<std::optional<Download>> mp3File(const HttpResponse& response, std::string_view handler);
Reading<std::optional<Download>> pngFile(const HttpResponse& response, std::string_view handler);
Reading<std::optional<Download>> txtFile(const HttpResponse& response, std::string_view handler);
Reading<std::optional<Download>> jpgFile(const HttpResponse& response, std::string_view handler);

// "-1" and anything unreadable give an empty list.
Reading<std::vector<UserInfo::StoryInfo>> passedStories(const HttpResponse& response, std::string_view handler);
// Never a failure: the page says what came.
Reading<RankingPage> rankingPage(const HttpResponse& response, std::string_view handler);
Reading<std::vector<int>> shopPropIds(const HttpResponse& response, std::string_view handler);
Reading<std::vector<std::string>> tipTexts(const HttpResponse& response, std::string_view handler);

// `OnUnreadable` is for a reply that is no object.
template <class Record, Instead OnUnreadable = Nothing>
Reading<Record> record(const HttpResponse& response, std::string_view handler) {
    if (response.body == Wire::kRefusal) return Reading<Record>::failure();
    if (auto parsed = Wire::parseRecord<Record>(response.body, handler, Wire::Texts::Cut)) return {std::move(parsed)};
    return {std::nullopt, OnUnreadable == Failure};
}

template <class Record, Instead OnRefusal = EmptyList, Instead OnUnreadable = EmptyList>
Reading<std::vector<Record>> list(const HttpResponse& response, std::string_view handler) {
    const bool isRefused = response.body == Wire::kRefusal;
    if (!isRefused) {
        if (auto records = Wire::parseList<Record>(response.body, handler, Wire::Texts::Cut))
            return {std::move(records)};
    }
    const Instead instead = isRefused ? OnRefusal : OnUnreadable;
    if (instead == EmptyList) return {std::vector<Record>()};
    return {std::nullopt, instead == Failure};
}

}  // namespace Read
