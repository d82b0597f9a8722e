// The small lists that records keep in one text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/records/Crowdfunding.h"

namespace Global {

// The seconds of each page's narration, from "12/0/30".
std::vector<int> analyzeRecordDuration(std::string_view durationInfo);
// The ids of a catalogue row's list, from "3/7/12".
std::vector<int> analyzeStoryBgInfo(std::string_view list);

std::vector<Record::CrowdfundingItemInfo> analyzeCrowdfundingItemInfo(std::string_view itemDescList);
std::string getCrowdfundingItemInfoString(const std::vector<Record::CrowdfundingItemInfo>& items);
// A project as the device keeps it, and as it travels.
Record::CrowdfundingInfo toStoredForm(const Record::CrowdfundingStrInfo& project);
Record::CrowdfundingStrInfo toTravellingForm(const Record::CrowdfundingInfo& project);

}  // namespace Global
