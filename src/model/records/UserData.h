// A user's account.
#pragma once

#include <string>
#include <vector>

#include "model/Enums.h"
#include "model/Fields.h"

namespace Record {

// The author's contract, as it is sent for review. The account holds it; the account's table of fields lists its
// fields among the others, in the order that they are stored and sent.
struct Contract {
    std::string cardId;
    std::string cardName;
    std::string birthday;
    std::string phone;
    std::string email;
    std::string address;
    std::string cashPassword;
    int signStatus = 0;  // State of the author contract.
    std::string signTime;

    bool operator==(const Contract&) const = default;
};

// What the user table holds of a user.
struct Account : Contract {
    UserRowId id = UserRowId::None;
    std::string uid;
    std::string name;
    std::string brief;
    int briefStatus = 0;
    int isCheck = 0;  // State of the identity registration.
    int isVIP = 0;
    std::string VIPexpireTime;
    int level = 0;
    int starNum = 0;
    int diamondNum = 0;
    int storyNum = 0;
    int uploadStoryNum = 0;
    double rewardMoney = 0;  // In fen.
    int onLine = 0;
    int haveAD = 0;  // Not 0: no ads are shown.
    int isBlackUser = 0;
    int isHallOfFameUser = 0;
    int isPsychologyTeacher = 0;
    int isCommentTeacher = 0;
    int price = 0;  // A teacher's price for a talk.
    InviteState isInviteTeacher = InviteState::None;
    int waitCount = 0;
    int maxRecordDuration = 0;  // Seconds of narration in one story.
    int maxStoryPage = 0;
    int maxUploadStoryNum = 0;
    int giftStarNum = 0;
    int giftDiamondNum = 0;
    int buyGiftNum = 0;
    std::string buyGiftTime;
    std::string realname;
    std::string identifyId;
    std::string secondName;
    int showName = 0;      // Not 0: others see secondName.
    int isCheckUser = 0;   // Reviews the stories of others.
    int defPass = 0;       // Uploads skip the review.
    int defRecommend = 0;  // Recommendations are granted at once.
    int defDays = 0;       // Uploads get the daily mark.
    int defBoutique = 0;   // Uploads get the featured mark.
    int wheatNum = 0;

    bool operator==(const Account&) const = default;
    const std::string& shownName() const { return showName == 0 ? name : secondName; }

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("uid", self.uid, TextLimit::kKey);
        field("name", self.name, TextLimit::kNickname);
        field("brief", self.brief, TextLimit::kBrief);
        field("briefStatus", self.briefStatus);
        field("cardId", self.cardId, TextLimit::kIdNumber);
        field("cardName", self.cardName, TextLimit::kRealName);
        field("birthday", self.birthday, TextLimit::kContractField);
        field("phone", self.phone, TextLimit::kContractField);
        field("email", self.email, TextLimit::kContractField);
        field("address", self.address, TextLimit::kContractField);
        field("cashPassword", self.cashPassword, kWhole);  // Sealed, for the server alone.
        field("isCheck", self.isCheck);
        field("isVIP", self.isVIP);
        field("VIPexpireTime", self.VIPexpireTime, TextLimit::kKey);
        field("level", self.level);
        field("starNum", self.starNum);
        field("diamondNum", self.diamondNum);
        field("storyNum", self.storyNum);
        field("uploadStoryNum", self.uploadStoryNum);
        field("rewardMoney", self.rewardMoney);
        field("onLine", self.onLine);
        field("haveAD", self.haveAD);
        field("signStatus", self.signStatus);
        field("signTime", self.signTime, TextLimit::kKey);
        field("isBlackUser", self.isBlackUser);
        field("isHallOfFameUser", self.isHallOfFameUser);
        field("isPsychologyTeacher", self.isPsychologyTeacher);
        field("isCommentTeacher", self.isCommentTeacher);
        field("price", self.price);
        field("isInviteTeacher", self.isInviteTeacher);
        field("waitCount", self.waitCount);
        field("maxRecordDuration", self.maxRecordDuration);
        field("maxStoryPage", self.maxStoryPage);
        field("maxUploadStoryNum", self.maxUploadStoryNum);
        field("giftStarNum", self.giftStarNum);
        field("giftDiamondNum", self.giftDiamondNum);
        field("buyGiftNum", self.buyGiftNum);
        field("buyGiftTime", self.buyGiftTime, TextLimit::kKey);
        field("realname", self.realname, TextLimit::kRealName);
        field("identifyId", self.identifyId, TextLimit::kIdNumber);
        field("secondName", self.secondName, TextLimit::kNickname);
        field("showName", self.showName);
        field("isCheckUser", self.isCheckUser);
        field("defPass", self.defPass);
        field("defRecommend", self.defRecommend);
        field("defDays", self.defDays);
        field("defBoutique", self.defBoutique);
        field("wheatNum", self.wheatNum);
    }
};

// An account as it travels, with what it owns.
struct UserData : Account {
    std::vector<int> propList;  // See PropListId.

    bool operator==(const UserData&) const = default;

    static void fields(auto& self, auto&& field) {
        Account::fields(self, field);
        field("propList", self.propList);
    }
};

}  // namespace Record
