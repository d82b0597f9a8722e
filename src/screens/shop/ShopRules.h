// What the shop reads out of a good, and the sums of a purchase. A good's `info` and `photoInfo` come from the server,
// so every number in them is read whole: a piece that is not a number makes the whole text unreadable, and then the
// good grants and shows nothing of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/UserInfo.h"

namespace ShopRules {

// A part of a pack or a picture: a kind and an id, as "kind,id".
struct Part {
    int kind = 0;
    int id = 0;
    bool operator==(const Part&) const = default;
};

// The kinds of a pack's parts, and of the picture that stands for it.
inline constexpr int kPackItem = 1;
inline constexpr int kPackBackground = 2;
inline constexpr int kPictureItem = 2;
inline constexpr int kPictureBackground = 3;

// The subtypes of a capacity good, and the limits at which a cell shows it as owned.
enum class Capacity { RecordTime = 1, StoryPages = 2, Uploads = 3 };
inline constexpr int kRecordSecondsAdded = 300;
inline constexpr int kRecordSecondsFull = 1800;
inline constexpr int kStoryPagesFull = 8;
inline constexpr int kUploadsGranted = 50;

// A whole decimal number, with nothing before or after it.
std::optional<int> wholeNumber(std::string_view text);
// "kind,id"; the id may be followed by more fields, which are not read.
std::optional<Part> part(std::string_view text);
// A pack's contents: its parts joined by "/". Empty when any part is unreadable.
std::vector<Part> packContents(std::string_view info);
// The first number of a good's `info`: a capacity's subtype, a background, a book's read id, VIP months.
std::optional<int> leadingNumber(std::string_view info);

// The book of that read id among those fetched, or null.
const UserInfo::ReadStoryInfo* findBook(const std::vector<UserInfo::ReadStoryInfo>& books, int readId);
// The name an order gives a good: a book's title, else the good's own name; the last good of that id counts.
std::string propName(const std::vector<UserInfo::PropInfo>& goods, const std::vector<UserInfo::ReadStoryInfo>& books,
                     int propId);

// A story set's stories: story id and author, the pairs joined by "/". Empty when any pair lacks either.
struct SetStory {
    std::string storyId;
    std::string authorUid;
};
std::vector<SetStory> setStories(std::string_view info);
// The story whose cover stands for a set: the second field of its `photoInfo`.
std::string setCoverStory(std::string_view photoInfo);

// What this user pays for the good: the VIP price where there is one and the user is VIP.
int payPrice(const UserInfo::PropInfo& good, bool isVip);
// The diamonds that a VIP pays for a star-coin offer.
int vipDiamondPrice(int diamonds);

// The new VIP expiry, `months` after `base` ("2019-05-10"). Whole years carry over; the day stays as it is, so that
// "2019-01-31" and one month give "2019-02-31", which the rest of the app reads as a date after the end of February.
std::string vipExpiry(std::string_view base, int months);

// Whether the weekly gift pack may hold the good: one that the user lacks. A capacity good lacks while its limit is
// below what the shop's own one would reach, whoever holds it; VIP time and goods that are not sold never go into a
// pack.
bool isGiftCandidate(const UserInfo::PropInfo& good);

// What the weekly gift pack offers, from the user's purchases of it and the server's time ("2019-05-10 08:00:00").
enum class GiftOffer {
    Stored,  // The offer rolled before, which has not been bought.
    New,     // A new offer, to be rolled.
    None,    // Bought already in the server's week.
};
// `buyGiftTime` is the marker while an offer waits, else the day of the last purchase.
GiftOffer giftOffer(int buyGiftNum, std::string_view buyGiftTime, std::string_view serverTime);

// The place in `goods` of the good that a "kind,id" jump names, or none.
std::optional<std::size_t> jumpTarget(const std::vector<UserInfo::PropInfo>& goods, std::string_view jump);

}  // namespace ShopRules
