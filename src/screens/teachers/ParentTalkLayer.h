// The teacher's desk: the queue of parents who paid for a talk, taken one at a time in their order. While the teacher
// is online, the queue comes with the invitation poll; the desk shows the invited story and a chat with its owner,
// tells the parent that the talk has begun, and ends it with Next, Finish or by leaving. The parent may end it too.
// While it is open it asks for the user's events every 3 s.
#pragma once

#include <string>
#include <vector>

#include "model/ScreenTag.h"
#include "model/UserInfo.h"
#include "protocol/wire/FriendEvent.h"
#include "ui/HeadPicture.h"
#include "ui/PanelLayer.h"

class ChatLayer;
class MenuItemToggle;
class MyButton;

class ParentTalkLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::ParentTalk;
    static constexpr ZBand kZOrder = ZBand::Screen;

    using InviteTeacherInfo = UserInfo::InviteTeacherInfo;
    using StoryInfo = UserInfo::StoryInfo;

    enum class FinishMode { None, Next, Finish, Leave };

    static ParentTalkLayer* create(const std::vector<InviteTeacherInfo>& invitations = {}) {
        return new ParentTalkLayer(invitations);
    }

    // The poll's queue, and the server's answers about the story.
    void updateInviteList(const std::vector<InviteTeacherInfo>& invitations);
    void getStoryInfoSuccess(const StoryInfo& story);
    void getStoryInfoFail();

    // What the polls bring.
    void receiveChats(const std::vector<FriendEvent>& events);
    void receiveFinishChatFromServer(const FriendEvent& event);
    void getRecordResult();

    // The end dialog's confirm.
    void sureFinishCurrentTalk();

    bool isTalking() const { return !currentStory.storyId.empty(); }
    const std::vector<InviteTeacherInfo>& getInviteList() const { return inviteList; }
    ChatLayer* getChatLayer() const;

private:
    explicit ParentTalkLayer(const std::vector<InviteTeacherInfo>& invitations);

    void addBackGround();
    void addMenu();
    void addOnlineBtn(Node* menu);
    void onlineCallback();
    void addStoryInfo();
    void addChatLayer();
    void nextCallback();
    void finishCallback();
    void exitCallback();
    void askToEnd(FinishMode mode);
    void sendFinishCommentInfo();
    void receiveFriendInfo(float dt);
    void getCommentStoryInfo();
    void endCurrentTalk();
    void showTalkButtons();
    void setWaitCount(int count);

    void removeObjFromInviteList(const std::string& id);
    bool isHaveInvite(const std::string& id) const;
    bool isNextBtnVisible() const { return inviteList.size() > 1; }
    bool isFinishBtnVisible() const { return inviteList.size() == 1; }

    Node* bgSprite = nullptr;
    std::vector<InviteTeacherInfo> inviteList;
    StoryInfo currentStory;
    std::string inviteId;
    // A story asked for and not yet answered: a late failure after the story has come must not undo it.
    bool isAwaitingStory = false;
    HeadCache headList;
    std::vector<UserInfo::ItemInfo> itemInfoList;
    Node* storyNode = nullptr;
    MyButton* nextButton = nullptr;
    MyButton* retryButton = nullptr;
    MyButton* finishButton = nullptr;
    MenuItemToggle* onlineToggle = nullptr;
    FinishMode finishMode = FinishMode::None;
};
