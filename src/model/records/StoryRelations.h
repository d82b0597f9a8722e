// What users have done with stories, and the tags that classify them.
#pragma once

#include <string>

#include "model/Enums.h"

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
    int designResolution = 0;
    std::string imageBookInfo;

    bool operator==(const BrowseStoryInfo&) const = default;

    static void fields(auto& self, auto&& field) {
        field("storyId", self.storyId);
        field("storyName", self.storyName);
        field("storyInfo", self.storyInfo);
        field("storyBgId", self.storyBgId);
        field("storyType", self.storyType);
        field("browseUid", self.browseUid);
        field("browseTime", self.browseTime);
        field("status", self.status);
        field("isCharge", self.isCharge);
        field("designResolution", self.designResolution);
        field("imageBookInfo", self.imageBookInfo);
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

    static void fields(auto& self, auto&& field) {
        field("storyId", self.storyId);
        field("uid", self.uid);
        field("buyUid", self.buyUid);
        field("buyTime", self.buyTime);
        field("type", self.type);
    }
};

// A like.
struct UpInfo {
    std::string storyId;
    std::string uid;  // The author.
    std::string upUid;

    bool operator==(const UpInfo&) const = default;

    static void fields(auto& self, auto&& field) {
        field("storyId", self.storyId);
        field("uid", self.uid);
        field("upUid", self.upUid);
    }
};

// Money given to a story's author.
struct RewardInfo {
    std::string storyId;
    std::string storyName;
    std::string uid;  // The author.
    std::string rewardUid;
    std::string rewardName;
    double rewardMoney = 0;  // In yuan.
    std::string time;

    bool operator==(const RewardInfo&) const = default;

    static void fields(auto& self, auto&& field) {
        field("storyId", self.storyId);
        field("storyName", self.storyName);
        field("uid", self.uid);
        field("rewardUid", self.rewardUid);
        field("rewardName", self.rewardName);
        field("rewardMoney", self.rewardMoney);
        field("time", self.time);
    }
};

// A tag that classifies stories.
struct StoryTagInfo {
    int id = 0;
    std::string name;

    bool operator==(const StoryTagInfo&) const = default;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("name", self.name);
    }
};

}  // namespace Record
