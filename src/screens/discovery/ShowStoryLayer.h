// The detail of one story beside a list: its author's head, the cover that plays it, its facts, its brief, its gifts
// and its comments. A story set lists its members instead, each with its own play button, and sells a paid set.
// While it lives, UserInfo holds it in the pointer of its kind, through which the replies about it arrive.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "model/UserInfo.h"
#include "ui/HeadPicture.h"

class ListView;
class MyButton;
class Texture;

class ShowStoryLayer : public Layer {
public:
    using StoryInfo = UserInfo::StoryInfo;

    // Placed by the opener; its parts lie in the right half of a 1920 x 1080 panel. Without a head the default one
    // stands in.
    static ShowStoryLayer* create(const StoryInfo& story, const std::vector<UserInfo::ItemInfo>& catalogue,
                                  Texture* head = nullptr) {
        return new ShowStoryLayer(story, catalogue, head);
    }

    const StoryInfo& getStory() const { return story_; }

    // The author's record, which builds the panel; a record of anyone else is not this panel's.
    void getUserHonorSuccess(const UserInfo::UserData& author);
    void getUserHonorFail();
    void getCommentListSuccess(const std::vector<UserInfo::CommentInfo>& comments);
    void getCommentListFail();
    void getRewardListSuccess(const std::vector<UserInfo::RewardInfo>& rewards);
    void getRewardListFail();
    // A gift given on this device while the panel is open, shown first among the givers.
    void addReward(const UserInfo::RewardInfo& reward);
    // Whether the author has blocked the user, asked before the user may comment.
    void getIsBlackUserSuccess(bool isBlocked);
    void getIsBlackUserFail();
    // A comment written here, which the server has taken.
    void saveCommentSuccess(const UserInfo::CommentInfo& comment);

    // After a like elsewhere: only the shown story takes the count.
    void setUpNum(const std::string& storyId, int upNum);
    void reloadStoryTable(const StoryInfo& story);

    // A story set: its members arrive one by one.
    void getStoryInfoSuccess(const StoryInfo& member);
    void getStoryInfoFail();
    void agreeBuyCollectStory();
    void buyStoryCollectSuccess(PayType payType);
    // The narration player's previous and next, over the members that may be heard.
    void playPreviousStory() { step(-1); }
    void playNextStory() { step(1); }

    bool isSet() const { return story_.type == StoryType::StorySet; }
    const std::vector<StoryInfo>& getMembers() const { return members_; }

private:
    static constexpr int kNoMember = -1;

    ShowStoryLayer(const StoryInfo& story, const std::vector<UserInfo::ItemInfo>& catalogue, Texture* head);
    Weak<ShowStoryLayer>& pointerOfKind() const;
    void requestDataFromServer();
    void showStoryInfo(int isVIP, int isHallOfFame);
    void addHeadBox(int isVIP, int isHallOfFame);
    void addStoryCover();
    void addSetParts();

    float rowHeight(int index) const;
    int countRows() const;
    void buildRow(Node* row, int index);
    void addFacts(Node* row);
    void addSetFacts(Node* row);
    void addRewards(Node* row);
    void addBrief(Node* row);
    void addCommentsHeading(Node* row);
    void addComment(Node* row, const UserInfo::CommentInfo& comment);
    void addMember(Node* row, int index);
    int briefLineCount() const;
    std::string briefText() const;

    void playStoryCallback();
    void showUserInfoCallback();
    void showRewardList();
    void readStoryBriefCallback();
    void writeCommentCallback();
    void openCommentDialog();
    void buyStoryCallback();
    void showTipUpdate();
    void playCollectStoryCallback(int index);
    void step(int direction);
    void scrollToCurrentMember();

    StoryInfo story_;
    UserInfo::UserData author_;
    std::vector<UserInfo::ItemInfo> catalogue_;
    Strong<Texture> head_;
    bool isBuilt_ = false;
    bool isBriefOpen_ = false;
    // The block check answers the player and the friends screen too; only this detail's own ask opens its dialog.
    bool isAwaitingBlockCheck_ = false;
    std::vector<UserInfo::CommentInfo> comments_;
    // The server has told the comments, so that an empty list means that there are none.
    bool areCommentsKnown_ = false;
    std::vector<UserInfo::RewardInfo> rewards_;
    HeadCache heads_;
    std::vector<StoryInfo> members_;
    int currentMember_ = kNoMember;
    ListView* table_ = nullptr;
    MyButton* buyButton_ = nullptr;
};
