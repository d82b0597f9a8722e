// All that the app keeps on the device: the user database, the catalogue, each picture book's database and the media
// files. A source file per table defines the members. Main thread only.
//
// A query needs its database open, which a bracket sees to:
//
//     const auto story = MySqlite::user()->getStoryInfo(storyId);
//
//     const auto database = MySqlite::user();
//     database->setIsInviteTeacher(user->isInviteTeacher);
//     database->sendUserInfoToServer();
//
// Brackets may nest. A statement that fails logs a line and closes its database, so the rest of its bracket fails too:
// readers then give empty results, and writers, which return whether they worked, give false.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/UserInfo.h"
#include "storage/Connection.h"

class Sprite;

class MySqlite {
public:
    // Keeps one database open for as long as it lives.
    class [[nodiscard]] Bracket {
    public:
        explicit Bracket(Connection& opened) : connection_(opened) {}
        ~Bracket() { connection_.close(); }
        Bracket(const Bracket&) = delete;
        Bracket& operator=(const Bracket&) = delete;

        MySqlite* operator->() const { return getInstance(); }

    private:
        Connection& connection_;
    };

    static MySqlite* getInstance();
    static void destroyInstance();

    static Bracket user();
    static Bracket catalogue();
    // `path` is LocalFileLayout::bookDatabase of the book.
    static Bracket book(const std::string& path);

    // What the brackets do. Each open needs its close.
    void openSqlite();
    void closeSqlite();
    void openResSqlite();
    void closeResSqlite();
    void openOtherSqlite(const std::string& path);
    void closeOtherSqlite();

    // Keeps all that `work` writes to the user database, or none of it when a statement fails or `work` returns false.
    [[nodiscard]] bool transact(const std::function<bool()>& work);

    // Start-up.
    // In the writable folder. An empty file counts as absent.
    static bool isFileExist(const char* name);
    // From the package or the update to the writable folder. It never replaces a user database, not even a damaged one.
    static bool copyData(const char* name);
    // Copies the catalogue of the package or of the latest update. An updated one that does not open, or lists no
    // backgrounds or items, is removed, and the package's is used from then on.
    static bool copyCatalogue();
    // Applies the changes of "sql.txt" that the user database lacks.
    void execSqlFromFile();
    // Start-up reads the whole user database once. One that is damaged or made under another key is kept as it is:
    // from then on it stays closed, so that nothing is written over it, and isUserDatabaseReadable says so.
    void checkUserDatabase();
    bool isUserDatabaseReadable() const { return isUserDatabaseReadable_; }

    // Puts a plain user database under the key, and back.
    bool encryptSqlite();
    bool decryptSqlite();
    // Scrambles a text under the setting scrambleKey, and unscrambles it again; it is no protection.
    static std::string encryData(std::string text);

    // The catalogue.
    std::vector<UserInfo::ItemInfo> getAllItemInfo();
    UserInfo::ItemInfo getItemInfoById(int itemId);
    std::vector<UserInfo::ItemInfo> getItemInfoByStoryBgId(int storyBgId);
    // Only the items that belong to no other background.
    std::vector<int> getItemIdListByStoryBgId(int storyBgId);
    std::vector<int> getItemIdListByCharge(int isCharge);
    std::vector<UserInfo::ItemInfo> getItemInfoListByCharge(int isCharge);
    int getStoryBgNum();
    std::vector<UserInfo::StoryBgInfo> getAllStoryBgInfo();
    UserInfo::StoryBgInfo getStoryBgInfoById(int storyBgId);
    std::vector<int> getStoryBgIdListByCharge(int isCharge);
    int getStoryBgIdByCrowdfundingId(const std::string& crowdfundingId);
    std::vector<UserInfo::PropInfo> getAllPropInfo();
    // From the open picture book.
    std::vector<UserInfo::ItemInfo> getImageBookItemInfo();

    // Accounts.
    bool isVisitorFirstLanding();
    bool isWeixinRecordLocal();
    bool isGameCenterRecordLocal();
    std::string getUid(UserRowId row);
    bool initVisitorDB(const std::string& name);
    // These four store an account and load it into UserInfo; on true the login goes on to the synchronisation scene.
    // The first two are for an account that the server does not know, and send it there.
    [[nodiscard]] bool initWeixinDB(const std::string& uid, const std::string& name);
    [[nodiscard]] bool initGameCenterDB(const std::string& uid, const std::string& name);
    [[nodiscard]] bool updateDB(const UserInfo::UserData& record);
    [[nodiscard]] bool updateGameCenterDB(const UserInfo::UserData& record);
    // Load an account of any kind, with what it owns, into UserInfo.
    bool initVisitorUserInfoFromDB(UserRowId row);
    bool initWeixinUserInfoFromDB(const std::string& uid);

    // Columns of the signed-in user's row. The caller keeps UserInfo in step. Money, limits and VIP time change only
    // through Wallet::apply, which calls these.
    bool setCardId(const std::string& cardId);
    bool setCardName(const std::string& cardName);
    bool setBirthday(const std::string& birthday);
    bool setPhone(const std::string& phone);
    bool setEmail(const std::string& email);
    bool setAddress(const std::string& address);
    bool setCashPassword(const std::string& password);
    bool setLevel(int level);
    bool setStarNum(int count);
    bool setDiamondNum(int count);
    bool setStoryNum(int count);
    bool setUploadStoryNum(int count);
    bool setIsCheck(int isCheck);
    bool setIsVIP(int isVIP);
    bool setVIPexpireTime(int isVIP, const std::string& time);
    bool setHaveAd(int haveAd);
    bool setOnline(int online);
    bool setTotalRewardMoney(double money);
    bool setSignStatus(int status);
    bool setSignTime(const std::string& time);
    bool setIsBlackUser(int isBlackUser);
    bool setIsInviteTeacher(InviteState state);
    bool setWaitCount(int count);
    bool setMaxRecordDuration(int seconds);
    bool setMaxStoryPaget(int pages);
    bool setMaxUploadStoryNum(int count);
    bool setGiftStarNum(int count);
    bool setGiftDiamondNum(int count);
    bool setBuyGiftNum(int count);
    bool setBuyGiftTime(const std::string& time);
    bool setRealname(const std::string& name);
    bool setIdentifyId(const std::string& identifyId);
    bool setSecondName(const std::string& name);
    bool setShowName(int showName);
    bool setWheatNum(int count);

    // Owned things, the signed-in user's unless a uid is given. The caller keeps UserInfo's lists in step. What the
    // user gets or buys goes through Wallet::apply; the merges of the sign-in and the guides seen call these
    // themselves.
    bool insertId(const std::string& uid, int propListId);
    bool insertItem(int itemId);
    bool insertItem(const std::string& uid, int itemId);
    bool insertStoryBg(int storyBgId);
    bool insertStoryBg(const std::string& uid, int storyBgId);
    bool insertProp(int propId);
    bool insertProp(const std::string& uid, int propId);
    bool insertHelp(GuideId guide);
    bool insertPrize(int prizeId);
    bool insertReadStory(int readId);
    bool insertReadStory(const std::string& uid, int readId);
    bool insertShopProp(const std::string& uid, int shopPropId);
    bool isHaveShopPropById(const std::string& uid, int shopPropId);
    // Of every user of the device.
    std::vector<int> getAllShopPropList();

    // Stories.
    bool insertStoryInfo(const UserInfo::StoryInfo& story);
    // Everything but the owner.
    bool updateStoryInfo(const UserInfo::StoryInfo& story);
    // Only what editing changes. False also when there is no such story, as for updateStoryInfo.
    bool modifyStoryInfo(const UserInfo::StoryInfo& story);
    bool deleteStoryInfo(const std::string& storyId);
    UserInfo::StoryInfo getStoryInfo(const std::string& storyId);
    bool haveStory(const std::string& storyId);
    StoryStatus getStoryStatus(const std::string& storyId);
    int getStoryPrice(const std::string& storyId);
    bool isStoryCharge(const std::string& storyId);
    bool setStoryStatus(const std::string& storyId, StoryStatus status);
    bool setStoryVerdict(const std::string& storyId, const std::string& verdict);
    bool setStoryUpNum(const std::string& storyId, int count);
    bool setStoryReadNum(const std::string& storyId, int count);
    bool setStoryRepostNum(const std::string& storyId, int count);
    bool setStoryCommentNum(const std::string& storyId, int count);
    bool setStoryRewardTimes(const std::string& storyId, int count);
    bool setStoryRewardMoney(const std::string& storyId, double money);
    bool setStoryUpdateTime(const std::string& storyId, const std::string& time);
    bool setStoryResult(const std::string& storyId, int result);
    bool setStoryScore(const std::string& storyId, int score);
    bool setStoryPrice(const std::string& storyId, int price);
    bool setStoryIsShow(const std::string& storyId, int isShow);
    bool setStoryRecommendStatus(const std::string& storyId, RecommendStatus status);
    bool setStoryMark(const std::string& storyId, int mark);
    bool setStoryDaily(const std::string& storyId, int daily);
    // For StorySaving.h: the last save that was committed. Nothing when the database cannot be read.
    std::optional<std::string> getLastSaveId();
    bool setLastSaveId(const std::string& saveId);

    // Lists of stories, newest first. "WithoutReadStory" leaves out the readings of text books.
    std::vector<UserInfo::StoryInfo> getAllStoryInfo(const std::string& uid);
    std::vector<UserInfo::StoryInfo> getAllStoryInfoWithoutReadStory(const std::string& uid);
    std::vector<UserInfo::StoryInfo> getAllStoryInfoWithoutReadStoryPass(const std::string& uid);
    std::vector<UserInfo::StoryInfo> getCollectStoryList(const std::string& uid);
    // Those published from audio and video files.
    std::vector<UserInfo::StoryInfo> getPictureUploadStoryInfo(const std::string& uid, int isCharge);
    std::vector<UserInfo::StoryInfo> getStoryListByReadId(const std::string& uid, int readId);
    int getStoryNum(const std::string& uid);
    int getStoryNumFromStoryTable(const std::string& uid);
    // What counts against the upload limit.
    int getStoryInfoWithoutReadStoryPassOrWaitPassNum(const std::string& uid);
    float getTotalRewardMoneyByUid(const std::string& uid);

    // Likes, purchases and the browse history. Lists of records and of browsed ids are newest first.
    bool isUpStory(const std::string& storyId, const std::string& upUid);
    bool insertUpStory(const std::string& storyId, const std::string& upUid);
    std::vector<std::string> getAllUpStory(const std::string& upUid);
    bool isBuyStory(const std::string& storyId, const std::string& buyUid);
    bool insertBuyStory(const UserInfo::BuyStoryInfo& purchase);
    std::vector<UserInfo::BuyStoryInfo> getAllBuyStoryInfoList(const std::string& buyUid);
    std::vector<std::string> getAllBuyStory(const std::string& buyUid);
    bool isBrowseStory(const std::string& storyId, const std::string& browseUid);
    bool insertBrowseStory(const UserInfo::BrowseStoryInfo& entry);
    bool updateBrowseStoryTime(const std::string& storyId, const std::string& browseUid, const std::string& time);
    bool deleteBrowseStory(const std::string& storyId, const std::string& browseUid);
    std::vector<UserInfo::BrowseStoryInfo> getAllBrowseStoryInfo(const std::string& browseUid);
    std::vector<std::string> getAllBrowseStoryId(const std::string& browseUid);

    // Comments.
    std::vector<UserInfo::CommentInfo> getSendCommentByUid(const std::string& uid);
    std::vector<UserInfo::CommentInfo> getReceiveCommentByUid(const std::string& uid);

    // The signed-in user's chats. A conversation is oldest first.
    int getChatNum(const std::string& otherUid);
    std::vector<UserInfo::ChatInfo> getChatInfo(const std::string& otherUid);
    bool insertChatInfo(const UserInfo::ChatInfo& message);
    bool setIsReadChatInfo(const std::string& chatId, int isRead);
    UserInfo::ChatNotRead getNotReadChatNum(const std::string& sendUid);
    bool setNotReadToRead(const std::string& sendUid);
    bool haveChat(const std::string& chatId);
    bool deleteChatInfo(const std::string& otherUid);

    // Friend requests, newest first.
    std::vector<UserInfo::FriendReceiveInfo> getFriendReceiveInfoByUid(const std::string& receiveUid);
    bool insertFriendReceiveInfo(const UserInfo::FriendReceiveInfo& request);
    bool setIsReadFriendReceive(const std::string& receiveId, int isRead);
    bool setNotReadFriendReceiveToRead(const std::string& receiveUid);
    bool haveFriendReceive(const std::string& receiveId);
    bool setFriendReceiveResult(const std::string& receiveId, FriendAnswer answer);
    bool setFriendReceiveUploadStoryNum(const std::string& sendUid, int count);

    // The signed-in user's prizes. Their descriptions are not stored.
    bool insertPrizeInfo(const UserInfo::PrizeInfo& prize);
    bool havePrize(int prizeId);
    // Those that have not expired.
    std::vector<UserInfo::PrizeInfo> getAllReadPrizeInfo();
    bool setPrizeGet(int prizeId, int isGet);
    UserInfo::PrizeInfo getPrizeInfo(int prizeId);
    // Those that have expired.
    bool deleteAllTimePrizeInfo();

    // Crowdfunding.
    bool haveCrowdfunding(const std::string& crowdfundingId);
    std::vector<UserInfo::CrowdfundingInfo> getAllCrowdfundingInfoByUid(const std::string& uid);
    bool insertCrowdfundingInfo(const UserInfo::CrowdfundingInfo& project);
    // The title, the description and the item lines.
    bool updateCrowdfundingInfo(const UserInfo::CrowdfundingInfo& project);
    bool setCrowdfundingStatus(const std::string& crowdfundingId, CrowdfundingStatus status);
    bool setCrowdfundingVerdict(const std::string& crowdfundingId, const std::string& verdict);
    bool setCrowdfundingMoney(const std::string& crowdfundingId, int money);
    CrowdfundingStatus getCrowdfundingStatus(const std::string& crowdfundingId);
    bool setCrowdfundingSubmitTime(const std::string& crowdfundingId, const std::string& time);
    bool setCrowdStartAndEndTime(const std::string& crowdfundingId, const std::string& start, const std::string& end);
    bool isSupportCrowdfunding(const std::string& crowdfundingId, const std::string& supportUid);
    std::vector<UserInfo::CrowdfundingSupportInfo> getAllSupportCrowdfundingInfo(const std::string& supportUid);
    bool insertSupportCrowdfundingInfo(const UserInfo::CrowdfundingSupportInfo& support);
    bool setSupportCrowdfundingResult(const std::string& crowdfundingId, const std::string& supportUid, int result);
    int getSupportCrowdfundingResult(const std::string& crowdfundingId, const std::string& supportUid);

    // Sign-in days, written as in 2018-3-7.
    bool insertSignInInfo(const UserInfo::SignInInfo& signIn);
    bool isSomeDaySignIn(const std::string& uid, const std::string& day);
    bool isTodaySignIn(const std::string& uid);
    std::vector<std::string> getSignInTimeByMonth(const std::string& uid, int month, int year);

    // Sends the signed-in user's row, as stored, with what it owns. It needs the user database; nothing below does.
    void sendUserInfoToServer();

    // Media files. A file is written whole or not at all, and a name that would leave its folder is refused.
    static bool saveOtherUserHead(const std::string& uid, std::string_view bytes);
    static bool saveHeadZip(const std::string& fileName, std::string_view bytes);
    static bool saveOtherUserRecord(const std::string& name, std::string_view bytes);
    static bool saveStoryVideo(const std::string& name, std::string_view bytes);
    static bool saveStoryCover(const std::string& name, std::string_view bytes);
    static bool saveReadFile(const std::string& fileName, std::string_view bytes);
    // Makes a picture of the package the signed-in user's head.
    static bool copyHeadData(const char* name);
    static void deleteStoryRecordOrVideo(const UserInfo::StoryInfo& story);
    // Whether the story is audio or video whose file is not on the device.
    static bool needsStreaming(const UserInfo::StoryInfo& story);
    // Unpacks an archive of the writable folder among the head pictures.
    static bool unZip(const std::string& fileName);
    // Unpacks a book and deletes its archive. Takes LocalFileLayout::bookArchive and bookFolder of the book.
    static bool unReadZip(const std::string& zipPath, const std::string& folder);
    // At the start: what an unpacking left when the app was ended during it, the half-unpacked book and its archive.
    static void clearUnfinishedUnpacking();

    // Head pictures. One that is missing shows as the default head and is asked for.
    static UserInfo::Head getHead(const std::string& uid);
    // A head fetched for `uid` has been stored: what shows it while it came shows it now.
    static void headArrived(const std::string& uid, std::string_view bytes);
    static Sprite* getMySelfHead();
    static void updateAllOtherUserHead();
    // Keep the picture and upload it.
    static void sendHeadDataToServer(const std::string& picturePath);
    static void sendHeadDataToServer(const std::string& uid, std::string_view bytes);

    // Uploads the story's files, then its record. A file that does not arrive ends it as a failure of saveStory.
    static void sendStoryInfoToServer(const UserInfo::StoryInfo& story);
    // Ask for what the device lacks, and tell how many replies will come.
    static bool getStoryCoverFromServer(const std::string& storyId, StoryType type);
    static int getRecordFromServer(const UserInfo::StoryInfo& story);
    // 1 when it asks the user before streaming over mobile data, else 0. Defined in routing/.
    static int getAudioAndVideoFromServer(const UserInfo::StoryInfo& story);

    // New ids; model/Random.h tells what each is for.
    static std::string createVisitorUid();
    static std::string createStoryId();
    static std::string createRecordId();
    static std::string createCommentId();

private:
    Connection user_;
    Connection catalogue_;
    Connection book_;
    bool isUserDatabaseReadable_ = true;
};
