// The parent's side of a paid talk with a teacher: the teacher's card with the brief and the ratings that other parents
// gave, the chat with the teacher, the teacher's online state and the finish button. Ending the talk, from either side,
// brings the rating dialog. While it is open it asks for the user's events every 3 s.
#pragma once

#include <string>
#include <vector>

#include "model/ScreenTag.h"
#include "model/UserInfo.h"
#include "protocol/wire/FriendEvent.h"
#include "ui/HeadPicture.h"
#include "ui/PanelLayer.h"
#include "ui/PlayerHold.h"

class ChatLayer;
class ListView;
class MyButton;

class ExpertTalkLayer : public PanelLayer, public PlayerHolder {
public:
    static constexpr ScreenTag kTag = ScreenTag::ExpertTalk;
    static constexpr ZBand kZOrder = ZBand::Screen;

    using UserData = UserInfo::UserData;
    using CommentInfo = UserInfo::CommentInfo;

    enum class FinishMode { None, FinishButton, ExitButton };

    static ExpertTalkLayer* create(const std::string& expertUid, const std::string& storyId,
                                   const std::string& inviteId) {
        return new ExpertTalkLayer(expertUid, storyId, inviteId);
    }

    // The server's answers.
    void getExpertInfoSuccess(const UserData& expert);
    void getExpertInfoFail();
    void getCommentListSuccess(const std::vector<CommentInfo>& comments);
    void getCommentListFail();
    void receiveOnlineStatus(const UserData& expert);

    // What the polls bring.
    void receiveChats(const std::vector<FriendEvent>& events);
    void receiveFinishChatFromServer(const FriendEvent& event);
    void getRecordResult();

    // The end dialog's confirm, and the rating dialog's success.
    void sureFinishTalk();
    void saveCommentSuccess(const CommentInfo& comment);

    bool isTalkFinished() const { return isFinished; }
    // Until the teacher's card is built.
    bool isAwaitingExpert() const { return commentTable == nullptr; }
    // Whether a record is the teacher's, which the talk still waits for. Another user's record, which a story panel or
    // the comments asked for, is not taken for the teacher.
    bool awaitsRecordOf(const std::string& uid) const { return isAwaitingExpert() && uid == expertUid; }
    ChatLayer* getChatLayer() const;

private:
    ExpertTalkLayer(const std::string& expertUid, const std::string& storyId, const std::string& inviteId);

    void onEnter() override;
    void onExit() override;

    void addBackGround();
    void addMenu();
    void addExpertInfo();
    void addChatLayer();
    void addCommentLayer();
    void finishCallback();
    void exitCallback();
    void retryCallback();
    void receiveFriendInfo(float dt);
    void endTalk();
    static void setIsInviteTeacher(InviteState state);

    float rowHeight(int index) const;
    void buildRow(Node* row, int index);

    Node* bgSprite = nullptr;
    std::string expertUid;
    UserData expertInfo;
    std::string storyId;
    std::string inviteId;
    ListView* commentTable = nullptr;
    HeadCache headList;
    std::vector<CommentInfo> commentList;
    bool areRatingsKnown = false;  // Once the server has said what they are, "none yet" stands for none.
    MyButton* retryButton = nullptr;
    MyButton* finishButton = nullptr;
    Node* headClip = nullptr;
    bool isFinished = false;
    FinishMode finishMode = FinishMode::None;
};
