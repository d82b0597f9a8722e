// What the hub pays out for recommended stories and finished crowdfunding projects. Each is paid once: a payment and
// the mark that it has been made are stored together or not at all.
#pragma once

#include "model/UserInfo.h"

namespace Grants {

// Pays what the device knows to be due, and asks the server about the supported projects that are still open.
void checkSupportCrowdfundingInfo();
// The server's answer about one of those.
void settleSupport(const UserInfo::CrowdfundingStrInfo& project);

}  // namespace Grants
