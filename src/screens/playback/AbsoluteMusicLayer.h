// Stories without pictures: the screen records one, or plays one through the host's music service.
#pragma once

#include <optional>

#include "model/ScreenTag.h"
#include "model/UserInfo.h"
#include "screens/playback/StoryVisit.h"
#include "ui/PanelLayer.h"

class MediaControls;
class NarrationRecorder;
class Turntable;

class AbsoluteMusicLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::AbsoluteMusic;
    static constexpr ZBand kZOrder = ZBand::Screen;

    // The recorder: showLayer(AbsoluteMusicLayer::create())
    static AbsoluteMusicLayer* create() { return new AbsoluteMusicLayer; }
    // The player, which PlayStory opens.
    static AbsoluteMusicLayer* create(const UserInfo::StoryInfo& story, const UserInfo::UserData& owner,
                                      Node* controller) {
        return new AbsoluteMusicLayer(story, owner, controller);
    }

    // Goes on with another story of a list. A story that has played to its end asks the open list for the next; one
    // whose music service was stopped, as by the sleep timer, just rests.
    void resetAndPlay(const UserInfo::StoryInfo& story);
    // Only for the player.
    const UserInfo::StoryInfo& getStory() const { return visit_->getStory(); }
    void buyStorySuccess(PayType payType);

    void loadPlayStorySuccess();
    void loadPlayStoryFail();
    void enterBackground();
    void enterForeground();

    // The back button, and the back key while a take is not saved: asks before the take is lost.
    void backCallback();
    bool hasUnsavedTake() const;
    void sureExit();
    // The recorder's listening controls and save button, for the guide. Null in the player.
    Node* getReviewBar() const;

    void update(float dt) override;

private:
    AbsoluteMusicLayer();
    AbsoluteMusicLayer(const UserInfo::StoryInfo& story, const UserInfo::UserData& owner, Node* controller);

    void onEnter() override;
    void onExit() override;

    void addScenery(std::string_view picture);
    void addPlayerControls();
    void showStory();
    void startStory();

    // The player has a visit, an owner and a card; the recorder has none of them.
    std::optional<StoryVisit> visit_;
    UserInfo::UserData owner_;
    Node* storyCard_ = nullptr;
    NarrationRecorder* recorder_ = nullptr;
    MediaControls* controls_ = nullptr;
    Turntable* turntable_ = nullptr;
    bool isPausedByBackground_ = false;
};
