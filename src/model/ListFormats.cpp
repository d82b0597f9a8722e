/*
 * Converts the lists that records keep as text, and crowdfunding projects between their stored and
 * travelling forms. A conversion copies the shared fields first and then translates the item
 * lines, which are a vector in one form and a single joined text in the other.
 */
#include "model/ListFormats.h"

#include "model/AppConstants.h"
#include "model/Strings.h"
#include "model/TextLimits.h"

namespace Global {

std::vector<int> analyzeRecordDuration(std::string_view durationInfo) {
    return strToVector(durationInfo, "/");
}

std::vector<int> analyzeStoryBgInfo(std::string_view list) {
    return strToVector(list, "/");
}

// Lines beyond TextLimit::kWishItems are dropped and long ones cut, so a text from outside cannot
// grow the list without bound. Indexes are given by position from 1.
std::vector<Record::CrowdfundingItemInfo> analyzeCrowdfundingItemInfo(std::string_view itemDescList) {
    std::vector<Record::CrowdfundingItemInfo> items;
    for (const auto& desc : strSeparateToVector(itemDescList, AppConstants::kCrowdfundingItemSeparator)) {
        if (std::ssize(items) == TextLimit::kWishItems) break;
        items.push_back({.index = static_cast<int>(items.size()) + 1, .desc = cutToLength(desc, TextLimit::kWishItem)});
    }
    return items;
}

std::string getCrowdfundingItemInfoString(const std::vector<Record::CrowdfundingItemInfo>& items) {
    std::string text;
    for (const auto& item : items) {
        // Comparing addresses rather than texts keeps the separator between two items that read
        // the same. An empty list never reaches front().
        if (&item != &items.front()) text += AppConstants::kCrowdfundingItemSeparator;
        text += item.desc;
    }
    return text;
}

namespace {

// The fields that both forms of a project hold alike; only the item lines differ between them.
template <class To, class From>
To withSharedFields(const From& project) {
    // A field added to both forms must be copied here too, or it silently falls back to its
    // default in either direction. The item lines are left for the caller to fill.
    To to;
    to.crowdfundingId = project.crowdfundingId;
    to.uid = project.uid;
    to.name = project.name;
    to.title = project.title;
    to.desc = project.desc;
    to.verdict = project.verdict;
    to.submitTime = project.submitTime;
    to.status = project.status;
    to.money = project.money;
    to.startTime = project.startTime;
    to.endTime = project.endTime;
    return to;
}

}  // namespace

Record::CrowdfundingInfo toStoredForm(const Record::CrowdfundingStrInfo& project) {
    auto stored = withSharedFields<Record::CrowdfundingInfo>(project);
    stored.itemInfo = analyzeCrowdfundingItemInfo(project.itemDescList);
    return stored;
}

Record::CrowdfundingStrInfo toTravellingForm(const Record::CrowdfundingInfo& project) {
    auto travelling = withSharedFields<Record::CrowdfundingStrInfo>(project);
    // The indexes are not written; reading the text back numbers the items anew by their order.
    travelling.itemDescList = getCrowdfundingItemInfoString(project.itemInfo);
    return travelling;
}

}  // namespace Global
