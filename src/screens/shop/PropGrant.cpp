/*
 * Translates one shop prop into entries of a wallet change, and stores or sends nothing itself.
 * Limits and owned things go straight into the change, while bought stories and the prop's own
 * record are put into callbacks that run when the change is applied. Each new callback wraps the
 * one already there, so several props can be added to the same change in turn.
 */
#include "screens/shop/PropGrant.h"

#include <algorithm>

#include "protocol/NetworkUtil.h"
#include "screens/shop/ShopRules.h"
#include "storage/MySqlite.h"

namespace {

// The things of a pack, a background with its items, or a book, as the owned list numbers them; charged things only.
std::vector<int> grantedThings(const UserInfo::PropInfo& prop) {
    const auto* user = UserInfo::getInstance();
    std::vector<int> owned;
    const auto grantItem = [&](int itemId) {
        if (user->isItemCharge(itemId)) owned.push_back(propListId(PropListId::Item, itemId));
    };
    const auto grantBackground = [&](int storyBgId) {
        if (user->isStoryBgCharge(storyBgId)) owned.push_back(propListId(PropListId::StoryBg, storyBgId));
    };
    switch (prop.type) {
        case PropType::Pack:
            // A part of neither kind adds nothing, and the rest of the pack still goes through.
            for (const auto& part : ShopRules::packContents(prop.info)) {
                if (part.kind == ShopRules::kPackItem) grantItem(part.id);
                if (part.kind == ShopRules::kPackBackground) grantBackground(part.id);
            }
            break;
        case PropType::Background:
            if (const auto storyBgId = ShopRules::leadingNumber(prop.info)) {
                grantBackground(*storyBgId);
                // Each item is tested for its own charge, so a background that costs nothing can
                // still bring charged items.
                for (const int itemId : MySqlite::catalogue()->getItemIdListByStoryBgId(*storyBgId)) grantItem(itemId);
            }
            break;
        case PropType::Book:
            if (const auto readId = ShopRules::leadingNumber(prop.info);
                readId && fitsPropListId(PropListId::ReadStory, *readId))
                owned.push_back(propListId(PropListId::ReadStory, *readId));
            break;
        default: break;
    }
    return owned;
}

// For the other types, such as a capacity, add stops early: the prop's id is not kept and the
// callbacks stay as they were.
bool isRecordedProp(PropType type) {
    return type == PropType::Pack || type == PropType::Background || type == PropType::Book ||
           type == PropType::StorySet;
}

}  // namespace

namespace PropGrant {

void add(Wallet::Change& change, const UserInfo::PropInfo& prop, const std::string& buyTime) {
    auto* user = UserInfo::getInstance();
    if (prop.type == PropType::Capacity) {
        switch (static_cast<ShopRules::Capacity>(ShopRules::leadingNumber(prop.info).value_or(0))) {
            case ShopRules::Capacity::RecordTime:
                // The new limit is a full value worked out from the user's present one, not a
                // difference. Pages rise by one in the same way, while uploads are set to a fixed
                // number whatever they were before.
                change.maxRecordDuration = user->getMaxRecordDuration() + ShopRules::kRecordSecondsAdded;
                break;
            case ShopRules::Capacity::StoryPages: change.maxStoryPage = user->getMaxStoryPage() + 1; break;
            case ShopRules::Capacity::Uploads: change.maxUploadStoryNum = ShopRules::kUploadsGranted; break;
        }
    }
    const auto things = grantedThings(prop);
    change.owned.insert(change.owned.end(), things.begin(), things.end());
    if (!isRecordedProp(prop.type)) return;
    change.shopProps.push_back(prop.propId);
    std::vector<UserInfo::BuyStoryInfo> purchases;
    if (prop.type == PropType::StorySet) {
        for (const auto& story : ShopRules::setStories(prop.info))
            if (!MySqlite::user()->isBuyStory(story.storyId, user->uid))
                purchases.push_back(
                    {.storyId = story.storyId, .uid = story.authorUid, .buyUid = user->uid, .buyTime = buyTime});
    }
    // The earlier callback is moved into the new one and runs first; if it fails, none of these
    // purchases is stored. The inserts stop at the first failure. With no purchases, as for a pack
    // or a book, the result is true, so an empty list does not count as a failure.
    change.alsoStore = [purchases, before = std::move(change.alsoStore)] {
        if (before && !before()) return false;
        return std::ranges::all_of(purchases,
                                   [](const auto& bought) { return MySqlite::user()->insertBuyStory(bought); });
    };
    // The ids are copied because `prop` is only a reference and may be gone when this runs. What
    // was queued earlier is sent first, then the stories, then the prop's id.
    change.alsoSend = [purchases, uid = user->uid, propId = prop.propId, before = std::move(change.alsoSend)] {
        if (before) before();
        for (const auto& bought : purchases) NetworkUtil::getInstance()->saveBuyStoryInfo(bought);
        NetworkUtil::getInstance()->saveShopPropId(uid, propId);
    };
}

}  // namespace PropGrant
