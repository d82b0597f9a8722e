/*
 * Reads the comma and slash separated texts that describe the goods, and works out prices, the VIP
 * expiry, gift offers and the place to scroll to. The parsers build on each other: wholeNumber
 * reads one field, part a pair of them, packContents a list of pairs. Text that can't be read
 * gives an empty result, not an error, and callers choose their own fallback. Nothing here changes
 * the user or the goods.
 */
#include "screens/shop/ShopRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "model/AppConstants.h"
#include "model/Dates.h"
#include "model/Strings.h"

namespace ShopRules {
namespace {

constexpr int kMonthsInYear = 12;
constexpr float kVipShare = 0.9f;

}  // namespace

// The whole text has to be a number: "12" is read, while "12a", " 12", an empty text and a number
// too large for an int are refused.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Fields after the second are ignored, so "2,15,x" reads as kind 2, id 15.
std::optional<Part> part(std::string_view text) {
    const auto fields = Global::strSeparateToVector(text, ",");
    if (fields.size() < 2) return std::nullopt;
    const auto kind = wholeNumber(fields[0]);
    const auto id = wholeNumber(fields[1]);
    if (!kind || !id) return std::nullopt;
    return Part{*kind, *id};
}

std::vector<Part> packContents(std::string_view info) {
    std::vector<Part> parts;
    for (const auto& piece : Global::strSeparateToVector(info, "/")) {
        const auto read = part(piece);
        // One unreadable piece drops the whole list, so a pack is never shown or given in part:
        // "1,5/2,x" yields nothing.
        if (!read) return {};
        parts.push_back(*read);
    }
    return parts;
}

// Looks at the first field alone: "3,abc" gives 3.
std::optional<int> leadingNumber(std::string_view info) {
    const auto fields = Global::strSeparateToVector(info, ",");
    return fields.empty() ? std::nullopt : wholeNumber(fields[0]);
}

std::vector<SetStory> setStories(std::string_view info) {
    std::vector<SetStory> stories;
    for (const auto& piece : Global::strSeparateToVector(info, "/")) {
        const auto fields = Global::strSeparateToVector(piece, ",");
        // Both fields stay text and have to be filled. As in packContents, one bad piece empties
        // the result.
        if (fields.size() < 2 || fields[0].empty() || fields[1].empty()) return {};
        stories.push_back({fields[0], fields[1]});
    }
    return stories;
}

std::string setCoverStory(std::string_view photoInfo) {
    const auto fields = Global::strSeparateToVector(photoInfo, ",");
    return fields.size() < 2 ? "" : fields[1];
}

int payPrice(const UserInfo::PropInfo& good, bool isVip) {
    // Two conditions together: the good has a VIP discount, and the user is a VIP. Otherwise the
    // full price counts.
    return good.isVipDiscount == 1 && isVip ? good.discountPrice : good.price;
}

int vipDiamondPrice(int diamonds) {
    // The cast drops the fraction in the buyer's favour: 12 * 0.9 = 10.8 becomes 10, and 2 becomes
    // 1.
    return static_cast<int>(static_cast<float>(diamonds) * kVipShare);
}

std::string vipExpiry(std::string_view base, int months) {
    auto fields = Global::strSeparateToVector(base, "-");
    // A stored expiry that can't be read counts from today.
    if (fields.size() < 3 || Global::parseInt(fields[0]) <= 0)
        fields = Global::strSeparateToVector(Global::getCurrentTimeHorizontal(), "-");
    int year = Global::parseInt(fields[0]);
    const int month = Global::convertTimeToInt(fields[1]) + months;
    const int day = Global::convertTimeToInt(fields[2]);
    // Months count from 1: month 13 is January of the next year, month 24 December of it.
    year += (month - 1) / kMonthsInYear;
    // The month is shifted to count from 0 for the division and back afterwards; without that,
    // December would come out as month 0. Month 11 plus 3 is 14: (14 - 1) / 12 adds one year, and
    // 13 % 12 + 1 gives month 2.
    const int shownMonth = (month - 1) % kMonthsInYear + 1;
    return fmt::format("{}-{}-{}", year, Global::getTimeFormat(shownMonth), Global::getTimeFormat(day));
}

bool isGiftCandidate(const UserInfo::PropInfo& good) {
    const auto* user = UserInfo::getInstance();
    switch (good.type) {
        case PropType::Vip:
        case PropType::NotSold:
        case PropType::None: return false;
        case PropType::Capacity:
            // A known capacity is decided by the room left, without asking whether the prop is
            // owned. An unknown subtype leaves the switch and falls to the ownership test at the
            // end.
            switch (static_cast<Capacity>(leadingNumber(good.info).value_or(0))) {
                case Capacity::StoryPages: return user->getMaxStoryPage() < kStoryPagesFull;
                case Capacity::RecordTime: return user->getMaxRecordDuration() < kRecordSecondsFull;
                case Capacity::Uploads: return user->getMaxUploadStoryNum() < kUploadsGranted;
            }
            break;
        default: break;
    }
    return !user->isShopPropOwn(good.propId);
}

GiftOffer giftOffer(int buyGiftNum, std::string_view buyGiftTime, std::string_view serverTime) {
    // The marker stands in the place of a date, so it has to be tested before the text is used as
    // one.
    const bool isWaiting = buyGiftTime == AppConstants::kGiftTimeMarker;
    if (isWaiting) return GiftOffer::Stored;
    if (buyGiftNum == 0) return GiftOffer::New;
    // A gift bought in the server's current week rules out another; one from a different week
    // allows a new offer. Midnight is added because buyGiftTime is a date without a time.
    return Global::isSameWeek(fmt::format("{} 00:00:00", buyGiftTime), serverTime) ? GiftOffer::None : GiftOffer::New;
}

// Gives the place of the first good that matches, counted from 0 in `goods`, which propTableJump
// turns into a row. The kinds in `jump` are numbered separately from those inside a pack, so the
// switch translates them.
std::optional<std::size_t> jumpTarget(const std::vector<UserInfo::PropInfo>& goods, std::string_view jump) {
    const auto wanted = part(jump);
    if (!wanted) return std::nullopt;
    const auto holds = [](const UserInfo::PropInfo& good, int kind, int id) {
        const auto parts = packContents(good.info);
        return std::ranges::find(parts, Part{kind, id}) != parts.end();
    };
    for (std::size_t place = 0; place < goods.size(); ++place) {
        const auto& good = goods[place];
        const auto first = leadingNumber(good.info);
        const bool matches = [&] {
            switch (wanted->kind) {
                case 1: return good.type == PropType::Pack && holds(good, kPackItem, wanted->id);
                case 2:
                    // A background can be sold alone or inside a pack; whichever comes first in
                    // the list is taken.
                    return (good.type == PropType::Pack && holds(good, kPackBackground, wanted->id)) ||
                           (good.type == PropType::Background && first == wanted->id);
                case 3: return good.type == PropType::Book && first == wanted->id;
                case 4: return good.type == PropType::Capacity && first == wanted->id;
                default: return false;
            }
        }();
        if (matches) return place;
    }
    return std::nullopt;
}

// The pointer leads into `books` and holds as long as that vector isn't changed.
const UserInfo::ReadStoryInfo* findBook(const std::vector<UserInfo::ReadStoryInfo>& books, int readId) {
    const auto book = std::ranges::find(books, readId, &UserInfo::ReadStoryInfo::readId);
    return book == books.end() ? nullptr : &*book;
}

std::string propName(const std::vector<UserInfo::PropInfo>& goods, const std::vector<UserInfo::ReadStoryInfo>& books,
                     int propId) {
    std::string name;
    // Runs to the end without stopping at a match, so the last good with the id gives the name. An
    // id that isn't there gives an empty one.
    for (const auto& good : goods) {
        if (good.propId != propId) continue;
        if (good.type != PropType::Book) {
            name = good.propName;
            continue;
        }
        const auto readId = leadingNumber(good.info);
        const auto* book = readId ? findBook(books, *readId) : nullptr;
        // A book is named by its record, not by propName; without a record the name is empty.
        name = book ? book->title : "";
    }
    return name;
}

}  // namespace ShopRules
