// The kinds and states that records carry. The numbers are stored and sent, so they never change, and a number from
// the server that has no name here is carried as it is.
#pragma once

#include <limits>
#include <type_traits>

template <class Enum>
requires std::is_enum_v<Enum>
constexpr int toInt(Enum value) {
    return static_cast<int>(value);
}

enum class StoryType {
    Narration = 0,  // Recorded in the app, without pictures.
    Picture = 1,
    ReadAloud = 2,
    Video = 3,
    AudioFile = 4,  // Published from a file of the device.
    StorySet = 5,
    PictureBook = 6,
};

constexpr bool isAudioStory(StoryType type) {
    return type == StoryType::Narration || type == StoryType::AudioFile;
}

// Whether each page has a narration of its own.
constexpr bool isPagedStory(StoryType type) {
    return type == StoryType::Picture || type == StoryType::ReadAloud || type == StoryType::PictureBook;
}

enum class StoryStatus { OnDevice = 0, Waiting = 1, Passed = 2, Rejected = 3, InReview = 7 };
// Reviewing is the server's second look at a request; it reads as waiting.
enum class RecommendStatus { None = 0, Requested = 1, Granted = 2, Rewarded = 3, Reviewing = 4 };
enum class BuyType { Single = 0, WithSet = 1 };
enum class ReadStoryType { Text = 0, PictureBookToRead = 1, PictureBookToEdit = 2 };
enum class ItemKind { Still = 0, Skeleton = 1, RandomSkeleton = 2, Sun = 3, Rain = 4, Snow = 5 };

enum class LoginKind { WeChat = 0, Visitor = 1, Account = 2 };
enum class UserRowId { None = 0, Visitor = 1, WeChat = 2, Account = 3 };
enum class WxShareScene { Chat = 0, Moments = 1, Favourites = 2 };

enum class CoinType { Star = 0, Diamond = 1, Money = 2 };
enum class PayType { WeChat = 0, Alipay = 1, Coins = 3 };
// What an order's price is counted in, as the order list gives it.
enum class OrderCurrency { Money = 0, Wheat = 1 };
enum class PropType { None = 0, Capacity = 1, Pack = 2, Background = 3, Book = 4, Vip = 5, StorySet = 6, NotSold = 7 };

enum class OrderType {
    StarCoins = 0,
    Diamonds = 1,
    BookOrProp = 2,
    Vip = 3,
    Reward = 4,
    Crowdfunding = 5,
    GiftPack = 6,
    Recommendation = 7,
    Story = 8,
    Teacher = 9,
    StorySet = 10,
    Wheat = 11,
};

// What a payment of real money is for.
enum class PayKind {
    Reward = 0,
    Crowdfunding = 1,
    GiftPack = 2,
    Diamonds = 3,
    Story = 4,
    Teacher = 5,
    PropOrVip = 6,
    StorySet = 7,
    Book = 8,
    Wheat = 9,
    PictureBook = 10,
};

enum class FriendEventType {
    None = 0,
    Request = 2,
    Accepted = 3,
    Refused = 4,
    Chat = 5,
    TalkStarted = 10,
    TalkFinished = 11,
    SystemMessage = 50,
    StoryPublished = 51,
};

enum class FriendAnswer { Open = 0, Accepted = 1, Refused = 2 };
enum class ChatKind { Text = 0, Voice = 1, Emoticon = 2 };
enum class CommentType { OnStory = 0, Reply = 1, Rating = 2 };
// A comment's tipoffStatus, which the record keeps as the plain number that the server sends.
namespace ReportStatus {
enum : int { None = 0, Reported = 1, Checked = 2, Settled = 3 };
}  // namespace ReportStatus
// Where a user stands with a teacher, and where one invitation stands.
enum class InviteState { None = 0, Waiting = 1, Talking = 2 };
enum class InviteStatus { New = 0, Talking = 1, Done = 2 };

enum class PrizeType {
    None = 0,
    Gold = 3,
    Score = 4,
    Announcement = 5,
    Notice = 7,
    Update = 8,
    SystemMessage = 50,
    StoryPublished = 51,
};

enum class CrowdfundingStatus { OnDevice = 0, Submitted = 1, Funding = 2, Rejected = 3, Succeeded = 4, Closed = 5 };

// The rankings, by the names that the server knows them under.
namespace RankType {
inline constexpr char kNominate[] = "nominate";
inline constexpr char kUpNum[] = "upNum";
inline constexpr char kUpdateTime[] = "updateTime";
inline constexpr char kReward[] = "reward";
}  // namespace RankType

// An owned thing is stored and sent as one number: its id plus the offset of its kind.
enum class PropListId { Item = 0, StoryBg = 5000, Prop = 6000, Help = 7000, Prize = 8000, ReadStory = 10000 };

constexpr int propListId(PropListId kind, int id) {
    return toInt(kind) + id;
}

// Whether an id from outside can be owned as a thing of that kind. Ids count from 1, and each kind has the room up to
// the next one's offset: an id beyond it would be read back as another kind's, or not fit in the number at all.
constexpr bool fitsPropListId(PropListId kind, int id) {
    using enum PropListId;
    const auto roomUpTo = [kind](PropListId next) { return toInt(next) - toInt(kind); };
    int room = std::numeric_limits<int>::max() - toInt(ReadStory);
    switch (kind) {
        case Item: room = roomUpTo(StoryBg); break;
        case StoryBg: room = roomUpTo(Prop); break;
        case Prop: room = roomUpTo(Help); break;
        case Help: room = roomUpTo(Prize); break;
        case Prize: room = roomUpTo(ReadStory); break;
        case ReadStory: break;
    }
    return id >= 1 && id <= room;
}
