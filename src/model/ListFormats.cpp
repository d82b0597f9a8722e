#include "model/ListFormats.h"

#include "model/AppConstants.h"
#include "model/Strings.h"

namespace Global {

std::vector<int> analyzeRecordDuration(std::string_view durationInfo) {
    return strToVector(durationInfo, "/");
}

std::vector<int> analyzeStoryBgInfo(std::string_view list) {
    return strToVector(list, "/");
}

std::vector<Record::CrowdfundingItemInfo> analyzeCrowdfundingItemInfo(std::string_view itemDescList) {
    std::vector<Record::CrowdfundingItemInfo> items;
    for (auto& desc : strSeparateToVector(itemDescList, AppConstants::kCrowdfundingItemSeparator))
        items.push_back({.index = static_cast<int>(items.size()) + 1, .desc = std::move(desc)});
    return items;
}

std::string getCrowdfundingItemInfoString(const std::vector<Record::CrowdfundingItemInfo>& items) {
    std::string text;
    for (const auto& item : items) {
        if (&item != &items.front()) text += AppConstants::kCrowdfundingItemSeparator;
        text += item.desc;
    }
    return text;
}

Record::CrowdfundingInfo toStoredForm(const Record::CrowdfundingStrInfo& project) {
    return {.crowdfundingId = project.crowdfundingId,
            .uid = project.uid,
            .name = project.name,
            .title = project.title,
            .desc = project.desc,
            .itemInfo = analyzeCrowdfundingItemInfo(project.itemDescList),
            .verdict = project.verdict,
            .submitTime = project.submitTime,
            .status = project.status,
            .money = project.money,
            .startTime = project.startTime,
            .endTime = project.endTime};
}

Record::CrowdfundingStrInfo toTravellingForm(const Record::CrowdfundingInfo& project) {
    return {.crowdfundingId = project.crowdfundingId,
            .uid = project.uid,
            .name = project.name,
            .title = project.title,
            .desc = project.desc,
            .itemDescList = getCrowdfundingItemInfoString(project.itemInfo),
            .verdict = project.verdict,
            .submitTime = project.submitTime,
            .status = project.status,
            .money = project.money,
            .startTime = project.startTime,
            .endTime = project.endTime};
}

}  // namespace Global
