// The user's comments: those the user has written, each with its story or the user it rates, and those written to the
// user, on the user's stories, which the user can report. A list on the left, the chosen comment on the right.
// CommentLayer.cpp builds the screen and holds the lists; CommentDetail.cpp shows the chosen comment.
#pragma once

#include <string>
#include <vector>

#include "model/ScreenTag.h"
#include "model/UserInfo.h"
#include "ui/HeadPicture.h"
#include "ui/PanelLayer.h"

class ListView;
class MyButton;
class SideTabs;

class CommentLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::Comment;
    static constexpr ZBand kZOrder = ZBand::Panel;

    using CommentInfo = UserInfo::CommentInfo;
    using StoryInfo = UserInfo::StoryInfo;
    using UserData = UserInfo::UserData;

    enum class Mode { Sent, Received };

    static CommentLayer* create() { return new CommentLayer; }

    // The server's answers.
    void getSendCommentListSuccess(const std::vector<CommentInfo>& comments);
    void getSendCommentListFail();
    void getReceiveCommentListSuccess(const std::vector<CommentInfo>& comments);
    void getReceiveCommentListFail();
    // The stories of the sent comments come one at a time, in the order of the list.
    void getSendStoryInfoSuccess(const StoryInfo& story);
    void getSendStoryInfoFail();
    // The badges of the user that a rating names.
    void getUserHonorSuccess(const UserData& user);
    void getUserHonorFail();

    // The report dialog has sent its report.
    void tipoffSumbitSuccess(const CommentInfo& comment);

    Mode getMode() const;
    const std::vector<CommentInfo>& getSendCommentList() const { return sendCommentList; }
    const std::vector<CommentInfo>& getReceiveCommentList() const { return receiveCommentList; }

private:
    CommentLayer();

    void addBackGround();
    void addMenu();
    void addTables();
    void getCommentDataFromServer();
    void initCommentlistAndItem();

    void askSendStory();
    void removeObjFromReceiveList(const std::string& commentId);
    StoryInfo getStoryDataFromSendStoryList(const std::string& storyId) const;
    StoryInfo getStoryDataFromReceiveStoryList(const std::string& storyId) const;

    void switchTab(Mode mode);
    void showSelected();
    void rowTapped(Mode mode, int index);
    void nextCallback();
    void updateNextButton(Mode mode);
    ListView* tableOf(Mode mode) const;
    int& selectionOf(Mode mode);
    int rowCount(Mode mode) const;
    void buildRow(Node* row, int index, bool isReceived);

    // The chosen comment, in commentInfoNode.
    void showCommentInfo(const CommentInfo& comment, const StoryInfo& story, bool isReceived);
    void showCommentInfoSuccess(const StoryInfo& story);
    void showRatingParty(const std::string& uid, const std::string& name);
    void addHeadBox(const std::string& uid, int isVIP, int isHallOfFame);
    const UserData* getUserHonorFromList(const std::string& uid) const;
    void addReportState(const CommentInfo& comment);
    void playStoryCallback(const StoryInfo& story);
    void reportCallback(const CommentInfo& comment);

    Node* bgSprite = nullptr;
    Node* commentInfoNode = nullptr;
    SideTabs* tabs_ = nullptr;
    ListView* sendTable = nullptr;
    ListView* receiveTable = nullptr;
    MyButton* nextButton = nullptr;
    Weak<Node> reportMenu_;
    Weak<Node> partyHead_;

    int sendChooseIndex = 0;
    int receiveChooseIndex = 0;

    std::vector<CommentInfo> sendCommentList;
    std::vector<CommentInfo> receiveCommentList;
    std::vector<UserInfo::ItemInfo> itemInfoList;
    std::vector<std::string> browseStoryIdList;
    HeadCache headList;

    // The walk over the sent comments' stories.
    bool isWalking_ = false;
    int sendStoryCount = 0;
    int sendStoryTotal = 0;
    std::size_t sendStoryIndex = 0;
    std::vector<StoryInfo> sendStoryList;
    std::vector<StoryInfo> receiveStoryList;

    std::vector<UserData> honorList;
    // The user whose badges the panel waits for; empty when it waits for none.
    std::string awaitedHonorUid_;
};
