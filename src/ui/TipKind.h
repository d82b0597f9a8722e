// The situations that the confirm dialog serves.
#pragma once

enum class TipKind {
    // The two variants, which have factories of their own.
    BuyStars = -2,
    BuyDiamonds = -1,

    BuyProp = 1,
    ConnectionFailed = 2,
    Start = 3,
    RealNameMissing = 4,
    IdNumberMissing = 5,
    Waiting = 6,
    LeaveUnsaved = 7,
    DeleteStory = 8,
    SupportProject = 9,
    RecommendStory = 10,
    BuyVip = 11,
    BuyStory = 12,
    PayTeacher = 13,
    JoinTalk = 14,
    LockedItem = 15,
    LockedBackground = 16,
    VisitShop = 17,
    Quit = 18,
    BuyStorySet = 19,
    PlayWithoutWifi = 20,
    MorePages = 21,
    UploadLimit = 22,
    DeleteFriend = 23,
    EndTalk = 24,
    UploadWithoutWifi = 25,
    BuyPictureBook = 26,
    BuyTextBook = 27,
    BuyPropWithWheat = 28,
    BuyVipWithWheat = 29,
    DeleteChosenStories = 30,
    DownloadWithoutWifi = 31,
};

// What a good or a book costs with and without VIP, for the dialogs that name both.
struct ListPrice {
    int isVipDiscount = 0;
    int price = 0;
    int discountPrice = 0;
};
