// A story.
#pragma once

#include <string>
#include <vector>

#include "model/Enums.h"
#include "model/Fields.h"

namespace Record {

// `uid` and `name` are its owner's.
struct StoryInfo {
    std::string uid;
    std::string name;
    std::string storyId;
    std::string storyName;
    std::string storyBrief;
    int storyBgId = 0;
    int pageNum = 0;
    std::string storyInfo;     // The content: a page layout, a book link or the members of a set.
    std::string durationInfo;  // Seconds of narration per page, joined by "/".
    int upNum = 0;
    int readNum = 0;
    int repostNum = 0;
    int commentNum = 0;
    std::string verdict;
    std::string createTime;
    std::string updateTime;
    StoryStatus status = StoryStatus::OnDevice;
    int rewardTimes = 0;
    double rewardMoney = 0;  // In yuan.
    StoryType type = StoryType::Narration;
    int result = 0;  // 1 once the recommendation bonus is paid.
    int isCharge = 0;
    int score = 0;
    int price = 0;
    std::vector<int> tagList;
    int isShow = 0;
    RecommendStatus recommendStatus = RecommendStatus::None;
    int mark = 0;  // 1: featured.
    int daily = 0;
    int designResolution = 0;   // Index into AppConstants::kStoryResolutions.
    std::string imageBookInfo;  // A picture book's id, a tab and its folder.

    bool operator==(const StoryInfo&) const = default;

    static void fields(auto& self, auto&& field) {
        field("uid", self.uid, TextLimit::kKey);
        field("name", self.name, TextLimit::kNickname);
        field("storyId", self.storyId, TextLimit::kKey);
        field("storyName", self.storyName, TextLimit::kStoryTitle);
        field("storyBrief", self.storyBrief, TextLimit::kBrief);
        field("storyBgId", self.storyBgId);
        field("pageNum", self.pageNum);
        field("storyInfo", self.storyInfo, kWhole);
        field("durationInfo", self.durationInfo, kWhole);
        field("upNum", self.upNum);
        field("readNum", self.readNum);
        field("repostNum", self.repostNum);
        field("commentNum", self.commentNum);
        field("verdict", self.verdict, TextLimit::kServerText);
        field("createTime", self.createTime, TextLimit::kKey);
        field("updateTime", self.updateTime, TextLimit::kKey);
        field("status", self.status);
        field("rewardTimes", self.rewardTimes);
        field("rewardMoney", self.rewardMoney);
        field("type", self.type);
        field("result", self.result);
        field("isCharge", self.isCharge);
        field("score", self.score);
        field("price", self.price);
        field("tagList", self.tagList);
        field("isShow", self.isShow);
        field("recommendStatus", self.recommendStatus);
        field("mark", self.mark);
        field("daily", self.daily);
        field("designResolution", self.designResolution);
        field("imageBookInfo", self.imageBookInfo, kWhole);
    }
};

}  // namespace Record
