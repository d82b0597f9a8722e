// The invisible controller behind every play button: it checks the owner, fetches what the story needs and opens the
// player for its type. While it exists it takes other screens' replies, so it leaves with its player and on any
// failure.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "model/ScreenTag.h"
#include "model/UserInfo.h"

class MyTableView;

class PlayStory : public Node {
public:
    static constexpr ScreenTag kTag = ScreenTag::PlayStory;
    static constexpr ZBand kZOrder = ZBand::Screen;

    // showLayer(PlayStory::create(story)). Without a catalogue, items are looked up as needed.
    static PlayStory* create(const UserInfo::StoryInfo& story, const std::vector<UserInfo::ItemInfo>& catalogue = {}) {
        return new PlayStory(story, catalogue);
    }

    // A list's ids of the stories that have been played, and the tables that show them. `storyIds` is a member of
    // `screen`, which may close first.
    void setBrowseListAndTable(Node* screen, std::vector<std::string>* storyIds,
                               const std::vector<MyTableView*>& tables);
    // The player has entered the story into the browse history.
    void changeBrowseListAndTable(const std::string& storyId);

    // A story of a set, which the controller lists once all have come.
    void getStoryInfoSuccess(const UserInfo::StoryInfo& member);
    void getStoryInfoFail();

    void getIsBlackUserSuccess(bool isBlocked);
    void getIsBlackUserFail();
    void getOtherInfoSuccess(const UserInfo::UserData& owner);
    void getOtherInfoFail();
    // One narration has come, or has failed to.
    void getRecordResult();
    void startPlayStory();

    // The answers to the question at the end of a trial, and the payment that follows a yes.
    void agreeBuyStory();
    void refuseBuyStory();
    void buyStorySuccess(PayType payType);

private:
    enum class Stage { New, CheckingBlackList, FetchingOwner, FetchingMedia, Playing };

    PlayStory(const UserInfo::StoryInfo& story, const std::vector<UserInfo::ItemInfo>& catalogue);
    ~PlayStory() override;

    void checkOwner(float dt);
    void playStory();
    void giveUp(const std::string& message);

    UserInfo::StoryInfo story_;
    std::vector<UserInfo::ItemInfo> catalogue_;
    UserInfo::UserData owner_;
    Stage stage_ = Stage::New;
    int pendingRecords_ = 0;
    std::vector<UserInfo::StoryInfo> members_;
    int pendingMembers_ = 0;

    Weak<Node> browseScreen_;
    std::vector<std::string>* browsedIds_ = nullptr;
    std::vector<Weak<MyTableView>> browseTables_;
};
