// Projects that raise money for a new background.
#pragma once

#include <string>
#include <vector>

#include "model/Enums.h"
#include "model/Fields.h"

namespace Record {

// An item line of a project.
struct CrowdfundingItemInfo {
    int index = 0;  // From 1.
    std::string desc;
    int number1 = 0;
    int number2 = 0;  // Free for the screens, and never stored.

    // The defaulted comparison takes in number2 as well, so two lines whose stored content agrees
    // can still compare unequal once a screen has used number2. Compare index, desc and number1 by
    // hand where only the stored content counts.
    bool operator==(const CrowdfundingItemInfo&) const = default;
};

// A project as the screens and the database hold it.
struct CrowdfundingInfo {
    std::string crowdfundingId;
    std::string uid;
    std::string name;
    std::string title;
    std::string desc;
    // The element type has no fields() of its own, so a visitor given to fields() below must know
    // how to handle this whole vector. Order counts in operator==: the same lines in another order
    // make a different project.
    std::vector<CrowdfundingItemInfo> itemInfo;
    std::string verdict;
    std::string submitTime;
    CrowdfundingStatus status = CrowdfundingStatus::OnDevice;
    int money = 0;
    std::string startTime;
    std::string endTime;

    bool operator==(const CrowdfundingInfo&) const = default;

    // `self` is deduced, so one table serves both a const project that is read and a mutable one
    // that is filled. A new member joins operator== by itself, but a visitor sees it only once it
    // has a line here.
    static void fields(auto& self, auto&& field) {
        field("crowdfundingId", self.crowdfundingId, TextLimit::kKey);
        field("uid", self.uid, TextLimit::kKey);
        field("name", self.name, TextLimit::kNickname);
        field("title", self.title, TextLimit::kWishTitle);
        field("desc", self.desc, TextLimit::kWishText);
        field("itemInfo", self.itemInfo);
        field("verdict", self.verdict, TextLimit::kServerText);
        field("submitTime", self.submitTime, TextLimit::kKey);
        field("status", self.status);
        field("money", self.money);
        field("startTime", self.startTime, TextLimit::kKey);
        field("endTime", self.endTime, TextLimit::kKey);
    }
};

// A project as it travels.
struct CrowdfundingStrInfo {
    std::string crowdfundingId;
    std::string uid;
    std::string name;
    std::string title;
    std::string desc;
    std::string itemDescList;  // The item lines, joined by "||".
    std::string verdict;
    std::string submitTime;
    CrowdfundingStatus status = CrowdfundingStatus::OnDevice;
    int money = 0;
    std::string startTime;
    std::string endTime;

    bool operator==(const CrowdfundingStrInfo&) const = default;

    // Matches CrowdfundingInfo::fields() key for key and in the same order, except that
    // itemDescList stands where itemInfo stands there. A field added to one form has to be added
    // to the other, or it is lost when a project is converted.
    static void fields(auto& self, auto&& field) {
        field("crowdfundingId", self.crowdfundingId, TextLimit::kKey);
        field("uid", self.uid, TextLimit::kKey);
        field("name", self.name, TextLimit::kNickname);
        field("title", self.title, TextLimit::kWishTitle);
        field("desc", self.desc, TextLimit::kWishText);
        // Takes kWhole instead of a TextLimit because it holds a list: cutting it could drop item
        // lines or split a "||" in two.
        field("itemDescList", self.itemDescList, kWhole);
        field("verdict", self.verdict, TextLimit::kServerText);
        field("submitTime", self.submitTime, TextLimit::kKey);
        field("status", self.status);
        field("money", self.money);
        field("startTime", self.startTime, TextLimit::kKey);
        field("endTime", self.endTime, TextLimit::kKey);
    }
};

// One user's support of a project.
struct CrowdfundingSupportInfo {
    std::string supportUid;
    std::string crowdfundingId;
    // A copy of the project's title, with the same limit as in CrowdfundingInfo, as are the
    // owner's uid and name below. They let a support entry be shown without its project at hand.
    std::string crowdfundingTitle;
    std::string crowdfundingUid;
    std::string crowdfundingName;
    int result = 0;  // 1 once the outcome has been acted on.

    bool operator==(const CrowdfundingSupportInfo&) const = default;

    static void fields(auto& self, auto&& field) {
        field("supportUid", self.supportUid, TextLimit::kKey);
        field("crowdfundingId", self.crowdfundingId, TextLimit::kKey);
        field("crowdfundingTitle", self.crowdfundingTitle, TextLimit::kWishTitle);
        field("crowdfundingUid", self.crowdfundingUid, TextLimit::kKey);
        field("crowdfundingName", self.crowdfundingName, TextLimit::kNickname);
        field("result", self.result);
    }
};

}  // namespace Record
