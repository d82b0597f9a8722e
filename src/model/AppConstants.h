// Names that several parts of the app must spell alike. The keys and the server's address are in Config.
#pragma once

#include "engine/base/Geometry.h"

namespace AppConstants {

inline constexpr char kVersion[] = "V1.20181124";
inline constexpr char kFont[] = "fonts/ZAREZ.TTF";
inline constexpr char kDefaultHead[] = "ui/defaulthead.png";

// The sizes that stories have been laid out under, by StoryInfo::designResolution.
inline constexpr Size kStoryResolutions[] = {{1920, 1080}, {2732, 2048}};

inline constexpr char kLoginMusic[] = "music/login.mp3";
inline constexpr const char* kGameMusic[] = {"music/game01.mp3", "music/game02.mp3", "music/game03.mp3",
                                             "music/game04.mp3", "music/game05.mp3"};
inline constexpr char kStartMusic[] = "music/start.mp3";
inline constexpr char kButtonEffect[] = "music/button.mp3";
inline constexpr char kGoldEffect[] = "music/gold.mp3";
inline constexpr char kActivityEffect[] = "music/activity.mp3";
inline constexpr char kChatEffect[] = "music/chat.mp3";

inline constexpr char kUserDatabase[] = "story.sqlite";
inline constexpr char kCatalogueDatabase[] = "res.sqlite";

inline constexpr char kUserTable[] = "t_user";
inline constexpr char kStoryTable[] = "t_story_info";
inline constexpr char kUserPropsTable[] = "t_user_props";
inline constexpr char kShopPropsTable[] = "t_user_shop_props";
inline constexpr char kPrizeTable[] = "t_user_prize";
inline constexpr char kLikeTable[] = "t_story_upuid";
inline constexpr char kBrowseTable[] = "t_story_browseuid";
inline constexpr char kCommentTable[] = "t_comment";
inline constexpr char kChatTable[] = "t_chat";
inline constexpr char kFriendReceiveTable[] = "t_friend_receive";
inline constexpr char kCrowdfundingTable[] = "t_crowdfunding_info";
inline constexpr char kSupportTable[] = "t_crowdfunding_support";
inline constexpr char kBuyTable[] = "t_story_buy";
inline constexpr char kSignInTable[] = "t_signIn_info";
inline constexpr char kPropTable[] = "t_prop";
inline constexpr char kItemTable[] = "t_item";
inline constexpr char kStoryBgTable[] = "t_storybg";
inline constexpr char kCrowdfundingBgTable[] = "t_crowdfunding_storybg";

// Stands in for the id of a story that has not been saved yet.
inline constexpr char kDefaultRecord[] = "defaultRecord";
inline constexpr char kCoverPrefix[] = "cover_";
inline constexpr char kVideoPrefix[] = "video_";
inline constexpr char kScreenshotFolder[] = "screenshot";
inline constexpr char kStartGauss[] = "startGauss";

inline constexpr char kCrowdfundingItemSeparator[] = "||";
// What the gift-pack screen compares a user's buyGiftTime with.
inline constexpr char kGiftTimeMarker[] = "111";

// For Global::regexMatch, which matches the whole text.
inline constexpr char kPhonePattern[] = R"(^1(3\d|47|5([0-3]|[5-9])|8(0|2|[5-9]))\d{8}$)";
inline constexpr char kIdentityCardPattern[] = R"((^\d{15}$)|(^\d{18}$)|(^\d{17}(\d|X|x)$))";
inline constexpr char kEmailPattern[] = R"(([0-9A-Za-z\-_\.]+)@([0-9a-z]+\.[a-z]{2,3}(\.[a-z]{2})?))";
inline constexpr char kCashPasswordPattern[] = R"(^(?![0-9]+$)(?![a-zA-Z]+$)[0-9A-Za-z]{6,16}$)";
inline constexpr char kDatePattern[] = R"(^\d{4}.\d{1,2}.\d{1,2})";
inline constexpr char kWholeNumberPattern[] = R"(^[1-9]\d*|0$)";
inline constexpr char kDecimalPattern[] = R"(^[1-9]\d*\.\d*|0\.\d*[1-9]\d*$)";
// For Global::regexReplace.
inline constexpr char kWhitespacePattern[] = R"(\s+)";

inline constexpr char kPlayStoryEvent[] = "playStory";
inline constexpr char kCreateStoryEvent[] = "createStory";

// Frame animations in the engine's animation cache.
inline constexpr const char* kLightningBulletAnimations[] = {"lightningBullet1", "lightningBullet2", "lightningBullet3",
                                                             "lightningBullet4", "lightningBullet5"};
inline constexpr char kWindAnimation[] = "anima_wind";
inline constexpr char kBigWindAnimation[] = "anima_big_wind";
inline constexpr char kFireFloorAnimation[] = "n18_fire_floor";

}  // namespace AppConstants
