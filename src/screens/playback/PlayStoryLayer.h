// Plays a picture story page by page: each page turns when its narration ends, and the characters answer to touches.
// Without a controller it is the editor's preview, and wakes the editor again when it closes.
#pragma once

#include <vector>

#include "items/LivePages.h"
#include "model/ScreenTag.h"
#include "model/UserInfo.h"
#include "screens/playback/StoryVisit.h"

class Menu;
class MenuItemToggle;
class MyButton;
class PageTrail;

class PlayStoryLayer : public LivePages {
public:
    static constexpr ScreenTag kTag = ScreenTag::PlayStoryLayer;
    static constexpr ZBand kZOrder = ZBand::Screen;

    // Show either under ScreenTag::PlayStoryLayer. An item that `catalogue` lacks is looked up in the database.
    static PlayStoryLayer* create(const UserInfo::StoryInfo& story, const UserInfo::UserData& owner,
                                  const std::vector<UserInfo::ItemInfo>& catalogue, Node* controller) {
        return new PlayStoryLayer(story, owner, catalogue, controller);
    }
    static PlayStoryLayer* createImageBook(const UserInfo::StoryInfo& story, const UserInfo::UserData& owner,
                                           Node* controller) {
        return new PlayStoryLayer(story, owner, {}, controller);
    }

    const UserInfo::StoryInfo& getStory() const { return visit_.getStory(); }
    void setMenuEnable(bool enable);

    void sureDownloadImageBook();
    void downloadImageBookResult(bool ok);
    void buyStorySuccess(PayType payType);
    void enterForeground();

    // The narration waits with the pages.
    void pause() override;
    void resume() override;
    void update(float dt) override;

private:
    enum class Telling { NotBegun, Turning, Running, Held, Over };
    // What the music channel plays.
    enum class Sounding { Nothing, Narration, Tune };

    PlayStoryLayer(const UserInfo::StoryInfo& story, const UserInfo::UserData& owner,
                   const std::vector<UserInfo::ItemInfo>& catalogue, Node* controller);
    ~PlayStoryLayer() override;

    void onEnter() override;
    void onExit() override;
    void onPageTouchEnded(const Touch& touch) override;

    bool isImageBookDirExist() const;
    int trialPageNum() const;
    void addPages();
    void addItems();
    void addMenu(const UserInfo::UserData& owner);
    void addInviteButton();
    void inviteTeacherCallback();
    void setTelling(Telling telling);

    void begin(float dt = 0);
    void turnTo(int page);
    void autoPlayRecord();
    void offerItemGuide();
    void finishPage();
    void toggleHold();
    void playAgain();
    void stopTrialStory();
    void playNarration(const std::string& path);
    void playTune();
    void stopNarration();
    void matchNarration() const;

    StoryVisit visit_;
    std::vector<UserInfo::ItemInfo> catalogue_;
    const bool isPreview_;
    // 0 while the picture book is missing.
    int pageNum_ = 0;
    int page_ = 1;
    Telling telling_ = Telling::NotBegun;
    float pageSeconds_ = 0;
    float toldSeconds_ = 0;
    Sounding sounding_ = Sounding::Nothing;

    Menu* menu_ = nullptr;
    MyButton* previousButton_ = nullptr;
    MyButton* nextButton_ = nullptr;
    MenuItemToggle* holdButton_ = nullptr;
    MyButton* againButton_ = nullptr;
    PageTrail* trail_ = nullptr;
};
