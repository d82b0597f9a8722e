// What users have done with stories, and the tags that classify them.
#pragma once

#include <string>

#include "model/Enums.h"
#include "model/Fields.h"

namespace Record {

// An entry of the browse history, with enough of the story to draw its cover.
struct BrowseStoryInfo {
    std::string storyId;
    std::string storyName;
    std::string storyInfo;
    int storyBgId = 0;
    StoryType storyType = StoryType::Narration;
    std::string browseUid;
    std::string browseTime;
    StoryStatus status = StoryStatus::OnDevice;
    int isCharge = 0;
    // An index, as in StoryInfo, so the default 0 is a real choice, the first resolution, and not
    // a sign that the value is absent.
    int designResolution = 0;
    std::string imageBookInfo;

    bool operator==(const BrowseStoryInfo&) const = default;

    static void fields(auto& self, auto&& field) {
        field("storyId", self.storyId, TextLimit::kKey);
        field("storyName", self.storyName, TextLimit::kStoryTitle);
        // Must stay whole, as it does in StoryInfo: the cover is drawn from this content, and a
        // layout or link cut short could no longer be read.
        field("storyInfo", self.storyInfo, kWhole);
        field("storyBgId", self.storyBgId);
        // The key here is "storyType", while StoryInfo uses "type" for the same enum. Code that
        // copies fields between the two records by key has to map this one; the other story fields
        // share their keys.
        field("storyType", self.storyType);
        field("browseUid", self.browseUid, TextLimit::kKey);
        field("browseTime", self.browseTime, TextLimit::kKey);
        field("status", self.status);
        field("isCharge", self.isCharge);
        field("designResolution", self.designResolution);
        field("imageBookInfo", self.imageBookInfo, kWhole);
    }
};

// A purchase of a story.
struct BuyStoryInfo {
    std::string storyId;
    std::string uid;  // The author.
    std::string buyUid;
    std::string buyTime;
    BuyType type = BuyType::Single;

    bool operator==(const BuyStoryInfo&) const = default;

    // The author's uid and the buyer's buyUid are both plain strings with the same limit, so the
    // compiler does not notice if they are swapped. The same holds for upUid and rewardUid in the
    // records below.
    static void fields(auto& self, auto&& field) {
        field("storyId", self.storyId, TextLimit::kKey);
        field("uid", self.uid, TextLimit::kKey);
        field("buyUid", self.buyUid, TextLimit::kKey);
        field("buyTime", self.buyTime, TextLimit::kKey);
        field("type", self.type);
    }
};

// A like.
struct UpInfo {
    std::string storyId;
    std::string uid;  // The author.
    std::string upUid;

    // A like has neither a time nor an id of its own, so two likes of one story by the same user
    // compare equal.
    bool operator==(const UpInfo&) const = default;

    static void fields(auto& self, auto&& field) {
        field("storyId", self.storyId, TextLimit::kKey);
        field("uid", self.uid, TextLimit::kKey);
        field("upUid", self.upUid, TextLimit::kKey);
    }
};

// Money given to a story's author.
struct RewardInfo {
    std::string storyId;
    std::string storyName;
    std::string uid;  // The author.
    std::string rewardUid;
    std::string rewardName;
    // Mind the unit: Account::rewardMoney has the same name but counts fen. A reward of 2.5 here
    // corresponds to 250 there, so multiply by 100 before adding it to an account.
    double rewardMoney = 0;  // In yuan.
    std::string time;

    // rewardMoney is compared exactly, as a double. Sums that look the same may differ: 0.1 + 0.2
    // is not equal to 0.3.
    bool operator==(const RewardInfo&) const = default;

    static void fields(auto& self, auto&& field) {
        field("storyId", self.storyId, TextLimit::kKey);
        field("storyName", self.storyName, TextLimit::kStoryTitle);
        field("uid", self.uid, TextLimit::kKey);
        field("rewardUid", self.rewardUid, TextLimit::kKey);
        field("rewardName", self.rewardName, TextLimit::kNickname);
        field("rewardMoney", self.rewardMoney);
        field("time", self.time, TextLimit::kKey);
    }
};

// A tag that classifies stories.
struct StoryTagInfo {
    int id = 0;
    std::string name;

    bool operator==(const StoryTagInfo&) const = default;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("name", self.name, TextLimit::kServerText);
    }
};

}  // namespace Record
