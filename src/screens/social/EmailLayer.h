// The mailbox: the prizes to claim, the notices, the system's messages and the news of friends' stories, in one list
// with the newest at the top. Every entry that it lists counts as read at once, which the hub's mail button heeds.
#pragma once

#include <string>
#include <vector>

#include "model/ScreenTag.h"
#include "model/UserInfo.h"
#include "protocol/wire/FriendEvent.h"
#include "ui/HeadPicture.h"
#include "ui/PanelLayer.h"

class ListView;

class EmailLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::Email;
    static constexpr ZBand kZOrder = ZBand::Panel;

    using PrizeInfo = UserInfo::PrizeInfo;

    static EmailLayer* create() { return new EmailLayer; }

    void getPrizeInfoSuccess(const std::vector<PrizeInfo>& prizes);
    void getPrivateMessageSuccess(const std::vector<FriendEvent>& events);
    // The story of a friend's message, asked for by its read button.
    void getFriendStoryInfoSuccess(const UserInfo::StoryInfo& story);
    void getFriendStoryInfoFail();

    // The beginning of `text` that first runs past `width` at the mail's size, grown a grapheme cluster at a time, with
    // "..." after it; the whole text and "..." when none does.
    static std::string shortened(const std::string& text, float width);
    static bool fitsOneLine(const std::string& text);

private:
    EmailLayer();
    void onEnter() override;
    void onExit() override;

    void addBackGround();
    void addTableView();
    void buildRow(Node* row, int index);
    const PrizeInfo& entryOfRow(int index) const;
    void initPrizeList();
    bool isReadPrivateMessage(const std::string& msgId) const;
    bool isReadReward(int id) const;
    bool isGetReward(int id) const;
    void setPrizeGet(int id, int value);
    void getRewardCallback(const PrizeInfo& prize);
    void readCallback(const std::string& text);
    void readFriendStoryCallback(const std::string& storyId);

    Node* bgSprite = nullptr;
    ListView* mailTable = nullptr;
    std::vector<PrizeInfo> mailList;
    std::vector<PrizeInfo> readPrizeList;
    std::vector<UserInfo::ItemInfo> itemInfoList;
    HeadCache headList;
    // Only the story that a read button asked for opens; a reply for anyone else is not ours.
    bool isAwaitingStory_ = false;
};
