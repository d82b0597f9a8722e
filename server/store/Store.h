// Everything that the server keeps, in one data folder. Not for two threads at once, except that any number may read
// the shelves.
#pragma once

#include "model/records/Activities.h"
#include "model/records/Catalogue.h"
#include "model/records/Crowdfunding.h"
#include "model/records/Shop.h"
#include "model/records/Social.h"
#include "model/records/StoryInfo.h"
#include "model/records/StoryRelations.h"
#include "model/records/UserData.h"
#include "protocol/wire/FriendEvent.h"
#include "server/store/HeadArchive.h"
#include "server/store/Links.h"
#include "server/store/Shelf.h"
#include "server/store/Table.h"

namespace Server {

using namespace Record;

// What a search for a name compares: the case of Latin letters doesn't count.
std::string searchForm(std::string_view name);

class Store {
public:
    // `folder` exists, is absolute and ends with "/".
    Store(const std::string& folder, std::string recordKey);

    // Creates what is missing, and moves the world in if none was before. `worldFolder` may be empty or absent.
    [[nodiscard]] bool prepare(const std::string& worldFolder);

    // Empty when it was never set.
    std::string setting(std::string_view name);
    void setSetting(std::string_view name, std::string_view value);

    const std::string recordKey;  // What user records are encrypted under.
    Database database;

    // Their secrets are sealed; see Users.h. Found by nickname, and by the search form of the name that they show.
    // Columns: hallOfFame, psychologyTeacher, storyTeacher.
    Table<UserData> users;
    // Columns: shown, status, likes, updateTime, rewardMoney, recommendation, daily, mark, tags (",22,27,"), name
    // (its search form).
    Table<StoryInfo> stories;
    Table<StoryTagInfo> tags;
    // About a story, or for a rating the teacher. Columns: kind, receiver (the rated teacher, or the story's owner).
    Table<CommentInfo> comments;
    Table<RewardInfo> rewards;
    Table<UpInfo> likes;
    Table<BrowseStoryInfo> browsed;
    Table<FriendEvent> events;
    Table<InviteTeacherInfo> invitations;  // The teacher's. Columns: parent, status.
    Table<OrderInfo> orders;
    Table<BuyStoryInfo> boughtStories;
    Table<ShopPropInfo> boughtGoods;
    Table<FundsInfo> withdrawals;
    Table<PropInfo> goods;
    Table<CrowdfundingStrInfo> projects;  // Columns: status.
    Table<CrowdfundingSupportInfo> supports;
    Table<SignInInfo> signIns;
    Table<ReadStoryInfo> books;
    Table<PrizeInfo> prizes;
    Table<DailyTipInfo> tips;

    Links friends;         // Both ways.
    Links friendRequests;  // From the asker, until answered.
    Links blocks;          // From the user whose black list it is.
    Links takenPrizes;
    Links storyVersions;     // From a story to a digest of each content that it has had.
    Links rewardOrders;      // From a reward's giver, author and amount to each credited order without its record.
    Links waitingRewards;    // From the same to each reward record that waits for its order.
    Links waitingPurchases;  // From a buyer to each purchase of a priced story that waits for its payment.
    Links usedOrders;        // From an order to the story that it paid for.

    Shelf heads;
    Shelf media;
    Shelf bookFiles;
    Shelf updates;
    Shelf appPackages;
    HeadArchive headArchive;  // Kept beside the shelves, in cache/.

private:
    bool importWorld(const std::string& folder);
};

}  // namespace Server
