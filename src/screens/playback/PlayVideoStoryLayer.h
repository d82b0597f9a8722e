// Plays a video story through the host's video player, on the stage of a little theatre.
#pragma once

#include "model/ScreenTag.h"
#include "model/UserInfo.h"
#include "screens/playback/StoryVisit.h"
#include "ui/PanelLayer.h"

class MediaControls;

class PlayVideoStoryLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::PlayVideoStory;
    static constexpr ZBand kZOrder = ZBand::Screen;

    static PlayVideoStoryLayer* create(const UserInfo::StoryInfo& story, const UserInfo::UserData& owner,
                                       Node* controller) {
        return new PlayVideoStoryLayer(story, owner, controller);
    }

    const UserInfo::StoryInfo& getStory() const { return visit_.getStory(); }
    void buyStorySuccess(PayType payType);

    void loadVideoSuccess();
    void loadVideoFail();
    // Where the host's player stands, in whole seconds.
    void setCurrentPosition(int seconds);
    void enterBackground();

private:
    PlayVideoStoryLayer(const UserInfo::StoryInfo& story, const UserInfo::UserData& owner, Node* controller);

    void onEnter() override;
    void onExit() override;

    StoryVisit visit_;
    Node* stage_ = nullptr;
    MediaControls* controls_ = nullptr;
};
