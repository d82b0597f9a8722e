#include "server/methods/Bounds.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Server {
namespace {

constexpr std::string_view kCut = "...";

// The app's own fields, and a name, which comes from WeChat or is typed as a nickname. The app lets a field hold as
// many wide characters as these or twice as many letters, so a text of that many characters may come from it.
constexpr std::pair<std::string_view, std::size_t> kTyped[] = {
    {"secondName", 16},  {"name", 32},     {"useridbName", 32},
    {"rewardName", 32},  {"sendName", 32}, {"crowdfundingName", 32},
    {"realname", 32},    {"brief", 200},   {"storyName", 48},
    {"storyBrief", 200}, {"title", 48},    {"crowdfundingTitle", 48},
    {"desc", 240},       {"content", 240}, {"tipoffDesc", 200},
    {"msg1", 300},       {"verdict", 240},
};

// What carries a story's layout, the pages of a book or a user's goods: bounded by the size of a request alone.
constexpr std::string_view kUnbounded[] = {"storyInfo", "durationInfo", "imageBookInfo",
                                           "itemInfo",  "itemDescList", "designResolution"};

// Ids, times and the codes that the app composes.
constexpr std::size_t kMostOtherCharacters = 1000;

bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

std::size_t mostCharacters(std::string_view field) {
    if (std::ranges::find(kUnbounded, field) != std::end(kUnbounded)) return std::numeric_limits<std::size_t>::max();
    const auto typed = std::ranges::find(kTyped, field, &std::pair<std::string_view, std::size_t>::first);
    return typed == std::end(kTyped) ? kMostOtherCharacters : typed->second;
}

std::size_t countCharacters(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter));
}

std::string cutText(std::string text, std::size_t most) {
    // Quick for what is short in bytes already.
    if (text.size() <= most) return text;
    std::size_t characters = 0;
    std::size_t keep = 0;  // Bytes of the first `most - 3` characters.
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (!startsCharacter(text[index])) continue;
        if (++characters == most - std::min(most, kCut.size()) + 1) keep = index;
        if (characters > most) {
            text.resize(keep);
            return text.append(kCut);
        }
    }
    return text;
}

}  // namespace Server
