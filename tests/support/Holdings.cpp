/*
 * Builds one-line summaries of the signed-in user's holdings from a query on the user database,
 * from UserInfo and from the nodes of the hub. storedHoldings and heldHoldings print the same
 * fields in the same order, with the same spaces and labels, so a test can compare the two strings
 * as they are. A field added to one has to go into the other at the same place. shownBalances and
 * storedBalances pair up likewise, as "stars diamonds".
 */
#include "support/Holdings.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "engine/nodes/Label.h"
#include "model/AppConstants.h"
#include "model/UserInfo.h"
#include "support/TestDatabases.h"
#include "ui/Hub.h"

namespace {

// The first column of the query as a sorted list.
std::string sortedList(const std::string& column, const std::string& table) {
    // The inner select sorts before group_concat joins the values with commas. For no rows
    // group_concat gives null, and a null would turn the whole || chain into null, so ifnull makes
    // it ''. The name u is the alias that the outer query gives the user table.
    return fmt::format(
        "ifnull((select group_concat({0}) from (select {0} from {1} where uid = u.uid order by {0})), '')", column,
        table);
}

// The text of the counter that stands beside the picture, on the hub.
std::string counterBeside(const Node* root, std::string_view picture) {
    // Picture and label have to be children of the same node, in either order. With several labels
    // the last one counts.
    const Label* count = nullptr;
    bool hasPicture = false;
    for (const Node* child : root->getChildren()) {
        hasPicture = hasPicture || child->describe() == picture;
        if (const auto* label = dynamic_cast<const Label*>(child)) count = label;
    }
    if (hasPicture && count) return count->getString();
    // Otherwise the search goes down depth first. A counter with an empty text looks the same as
    // none found, and the search goes on.
    for (const Node* child : root->getChildren())
        if (auto text = counterBeside(child, picture); !text.empty()) return text;
    return "";
}

std::string joined(std::vector<int> numbers) {
    // Sorted and joined with bare commas to match sortedList: 12, 3, 7 gives "3,7,12".
    std::ranges::sort(numbers);
    return fmt::format("{}", fmt::join(numbers, ","));
}

}  // namespace

std::string storedHoldings(const TestDatabases& device) {
    return device.askUserDatabase(fmt::format(
        "select starNum || ' ' || diamondNum || ' ' || wheatNum || ' ' || maxUploadStoryNum || ' ' || maxStoryPage || "
        "' ' || maxRecordDuration || ' ' || isVIP || ' ' || VIPexpireTime || ' income:' || printf('%.0f', rewardMoney) "
        "|| "
        "' owned:' || {} || ' shop:' || {} "
        "from {} u where uid = '{}'",
        sortedList("propId", AppConstants::kUserPropsTable), sortedList("shopPropId", AppConstants::kShopPropsTable),
        AppConstants::kUserTable, UserInfo::getInstance()->uid));
}

std::string heldHoldings() {
    const UserInfo& user = *UserInfo::getInstance();
    std::vector<int> owned;
    const auto addAll = [&](const auto& list, PropListId kind) {
        // UserInfo keeps a list for each kind, while the table has a single propId column, so
        // propListId turns kind and number into one id before the lists are merged.
        for (const auto thing : list) owned.push_back(propListId(kind, static_cast<int>(thing)));
    };
    addAll(user.ownedItems, PropListId::Item);
    addAll(user.ownedStoryBgs, PropListId::StoryBg);
    addAll(user.ownedProps, PropListId::Prop);
    addAll(user.seenGuides, PropListId::Help);
    addAll(user.ownedPrizes, PropListId::Prize);
    addAll(user.ownedReadStories, PropListId::ReadStory);
    // The income is rounded to whole units here and by printf in the query, so both sides write
    // the number alike.
    return fmt::format("{} {} {} {} {} {} {} {} income:{:.0f} owned:{} shop:{}", user.starNum, user.diamondNum,
                       user.wheatNum, user.maxUploadStoryNum, user.maxStoryPage, user.maxRecordDuration, user.isVIP,
                       user.VIPexpireTime, user.rewardMoney, joined(owned), joined(user.ownedShopProps));
}

std::string shownBalances() {
    const auto* hub = dynamic_cast<const Node*>(findHub());
    return hub ? fmt::format("{} {}", counterBeside(hub, "star.png"), counterBeside(hub, "diamond.png")) : "";
}

std::string storedBalances(const TestDatabases& device) {
    return device.askUserDatabase(fmt::format("select starNum || ' ' || diamondNum from {} where uid = '{}'",
                                              AppConstants::kUserTable, UserInfo::getInstance()->uid));
}
