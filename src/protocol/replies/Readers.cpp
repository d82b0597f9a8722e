/*
 * Turns reply bodies into values for the rows of the ReplyTable. A Reading has three possible
 * outcomes: a value for the receiver, a failure, or neither, which tells nobody but still counts
 * as granted. The typed readers build on the header's list and record templates and choose there
 * what a refusal or an unreadable body becomes. Where "nothing there" is itself an answer, the
 * value is an optional inside the Reading's own optional.
 */
#include "protocol/replies/Readers.h"

#include <charconv>

#include "model/Cipher.h"
#include "model/Strings.h"

namespace {

// Reads a number from the start and ignores what follows: "12abc" gives 12. A leading space or
// plus sign, an empty text and a number too large for int give nothing.
std::optional<int> leadingNumber(std::string_view text) {
    int value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return std::nullopt;
    return value;
}

// Only the name's last segment counts, so that a server can't place a file outside its folder.
std::string storedName(const std::string& header, const std::string& endMarker) {
    const std::string path = Global::getCutStr(header, "filename=", endMarker);
    // The end marker was found in some later header line.
    if (path.find_first_of("\r\n") != std::string::npos) return {};
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so "pic" stays whole
    // while "a/pic" becomes "pic".
    const std::string name = path.substr(path.find_last_of("/\\") + 1);
    return name == "." || name == ".." ? "" : name;
}

Reading<std::optional<Download>> file(const HttpResponse& response, const std::string& endMarker) {
    std::optional<Download> download;
    if (response.body != Wire::kRefusal) {
        std::string name = storedName(response.header, endMarker);
        if (!name.empty()) download = Download{std::move(name), response.body};
    }
    // The outer optional is always filled, so the receiver hears even when there is no file; an
    // empty Reading would tell nobody.
    return {std::make_optional(std::move(download))};
}

template <class Record, class Field>
Reading<std::vector<Field>> column(const HttpResponse& response, std::string_view handler, Field Record::*field) {
    const auto reading = Read::list<Record, Read::Failure>(response, handler);
    // Only "-1" leaves the value empty here; an unreadable body has already become an empty list.
    if (!reading.value) return Reading<std::vector<Field>>::failure();
    std::vector<Field> values;
    for (const Record& record : *reading.value) values.push_back(record.*field);
    return {std::move(values)};
}

}  // namespace

namespace Read {

bool isNoRefusal(std::string_view body) {
    return body != Wire::kRefusal;
}

bool isReachable(std::string_view body) {
    return body == Wire::kReachable;
}

Reading<std::string> anyText(const HttpResponse& response, std::string_view) {
    return {response.body};
}

Reading<std::string> text(const HttpResponse& response, std::string_view) {
    if (response.body == Wire::kRefusal) return Reading<std::string>::failure();
    return {response.body};
}

Reading<int> number(const HttpResponse& response, std::string_view) {
    const std::optional<int> value = leadingNumber(response.body);
    // "-1" parses as a number, so the refusal needs its own test.
    if (!value || response.body == Wire::kRefusal) return Reading<int>::failure();
    return {value};
}

Reading<bool> isBlocked(const HttpResponse& response, std::string_view) {
    if (response.body == Wire::kRefusal) return Reading<bool>::failure();
    // Any other body counts as blocked, an unexpected text included.
    return {response.body != Wire::kNotBlocked};
}

Reading<std::vector<int>> prizeIds(const HttpResponse& response, std::string_view) {
    if (response.body == Wire::kRefusal) return {};
    std::vector<int> ids;
    for (const std::string& piece : Global::strSeparateToVector(response.body, ",")) {
        // Pieces that don't start with a number are skipped: "3,x,5" gives 3 and 5.
        if (const auto id = leadingNumber(piece)) ids.push_back(*id);
    }
    return {std::move(ids)};
}

Reading<UserInfo::UserData> encryptedUser(const HttpResponse& response, std::string_view handler) {
    // The refusal is looked for in the decrypted text, not in the raw body. A text that is no
    // record gives neither a value nor a failure.
    return record<UserInfo::UserData>({.body = Global::decryptFile(response.body)}, handler);
}

Reading<UserInfo::UserData> awaitedUser(const HttpResponse& response, std::string_view handler) {
    return record<UserInfo::UserData, Failure>({.body = Global::decryptFile(response.body)}, handler);
}

Reading<std::optional<UserInfo::UserData>> login(const HttpResponse& response, std::string_view handler) {
    Reading<UserInfo::UserData> user = encryptedUser(response, handler);
    // encryptedUser() reports a failure only for "-1", which is an answer here: the receiver is
    // told, with an empty record. An unreadable text has neither value nor failure, and the test
    // below turns it into a failure.
    const bool isUnknownUser = user.isFailure;
    // A record without an id would be stored as the signed-in user's.
    if (!isUnknownUser && (!user.value || user.value->uid.empty())) {
        return Reading<std::optional<UserInfo::UserData>>::failure();
    }
    return {std::make_optional(std::move(user.value))};
}

Reading<std::optional<Download>> mp3File(const HttpResponse& response, std::string_view) {
    return file(response, ".mp3");
}

Reading<std::optional<Download>> pngFile(const HttpResponse& response, std::string_view) {
    return file(response, ".png");
}

Reading<std::optional<Download>> txtFile(const HttpResponse& response, std::string_view) {
    return file(response, ".txt");
}

Reading<std::optional<Download>> jpgFile(const HttpResponse& response, std::string_view) {
    return file(response, ".jpg");
}

Reading<std::vector<UserInfo::StoryInfo>> passedStories(const HttpResponse& response, std::string_view handler) {
    auto reading = list<UserInfo::StoryInfo>(response, handler);
    // list() with its default arguments always returns a value, so there is one to dereference;
    // with Failure or Nothing there might not be.
    std::erase_if(*reading.value, [](const UserInfo::StoryInfo& story) { return story.status != StoryStatus::Passed; });
    return reading;
}

Reading<RankingPage> rankingPage(const HttpResponse& response, std::string_view handler) {
    // Failure and Nothing keep apart the two cases that the defaults would merge into one empty
    // list.
    auto reading = list<UserInfo::StoryInfo, Failure, Nothing>(response, handler);
    if (reading.isFailure) return {RankingPage{RankingPage::Kind::Refused}};
    if (!reading.value) return {RankingPage{RankingPage::Kind::Unreadable}};
    return {RankingPage{RankingPage::Kind::Stories, std::move(*reading.value)}};
}

Reading<std::vector<int>> shopPropIds(const HttpResponse& response, std::string_view handler) {
    return column(response, handler, &UserInfo::ShopPropInfo::shopPropId);
}

Reading<std::vector<std::string>> tipTexts(const HttpResponse& response, std::string_view handler) {
    return column(response, handler, &UserInfo::DailyTipInfo::tip);
}

}  // namespace Read
