// What follows a step of the tutorial: the next step, or what its screen needs to go on. A step without a row only
// ends.
#include <functional>

#include "model/UserInfo.h"
#include "screens/crowdfunding/CrowdfundingLayer.h"
#include "screens/discovery/BoutiqueScene.h"
#include "screens/editor/EditorHost.h"
#include "screens/editor/GameLayer.h"
#include "screens/editor/ToolMenu.h"
#include "screens/editor/UiLayer.h"
#include "screens/editor/choosers/ChooseBgLayer.h"
#include "screens/editor/choosers/ChooseItemLayer.h"
#include "screens/playback/AbsoluteMusicLayer.h"
#include "screens/playback/PlayStoryLayer.h"
#include "screens/playback/ReplayLayer.h"
#include "screens/publishing/UploadStoryAddLayer.h"
#include "ui/GuideLayer.h"
#include "ui/Layers.h"

namespace {

struct Link {
    GuideId finished;
    void (*follow)(GuideLayer& guide);
};

// The link that opens `next` on the node that `target` gives of the screen, when both are there.
template <GuideId next, class Screen, auto target>
void leadTo(GuideLayer& guide) {
    if (auto* screen = findLayer<Screen>()) guide.leadOn(next, std::invoke(target, screen));
}

template <GuideId next, UiLayer::Button button>
void leadToOverlay(GuideLayer& guide) {
    if (auto* overlay = findUiLayer()) guide.leadOn(next, overlay->getButton(button));
}

void leadToDurationBar(GuideLayer& guide) {
    if (auto* overlay = findUiLayer()) guide.leadOn(GuideId::RecordingTime, overlay->getDurationBar());
}

void explainToolbar(GuideLayer& guide) {
    GameLayer* canvas = findGameLayer();
    if (!canvas) return;
    canvas->getToolMenu()->toolMenuCallback(ItemToolbar::Kind::Still);
    guide.leadOn(GuideId::PlaceItem, canvas->getToolMenu()->getOpenToolbar());
}

// A story of one page has no arrow, and its tour goes on with the step after that.
void explainPageArrow(GuideLayer& guide) {
    const GameLayer* canvas = findGameLayer();
    if (!canvas) return;
    if (Node* arrow = canvas->getToolMenu()->getAheadPageBtn(); arrow->isVisible())
        guide.leadOn(GuideId::ToolMenu, arrow);
    else
        leadToOverlay<GuideId::Music, UiLayer::Button::Music>(guide);
}

void resumeEditing(GuideLayer& guide) {
    if (auto* item = dynamic_cast<Item*>(guide.getTarget())) item->move();
    if (GameLayer* canvas = findGameLayer()) canvas->setMenusEnabled(true);
}

void restorePlayer(GuideLayer& guide) {
    auto* player = findLayer<PlayStoryLayer>();
    if (!player) return;
    if (auto* item = dynamic_cast<Item*>(guide.getTarget())) item->move();
    player->setMenuEnable(true);
}

// A visitor can't start a project, so the tour of the wish projects ends for one before the new-project button.
void leadToAddProject(GuideLayer& guide) {
    if (UserInfo::getInstance()->isVisitor()) return;
    leadTo<GuideId::AddCrowdfunding, CrowdfundingLayer, &CrowdfundingLayer::getAddButton>(guide);
}

template <GuideId next, auto target>
void leadInForm(GuideLayer& guide) {
    if (auto* form = UserInfo::getInstance()->uploadStoryAddLayer.get()) guide.leadOn(next, std::invoke(target, form));
}

void leadToFeaturedUploads(GuideLayer& guide) {
    if (auto* featured = findScene<BoutiqueScene>()) guide.leadOn(GuideId::Uploads, featured->getUploadButton());
}

constexpr std::initializer_list<Link> kLinks = {
    // The choosers.
    {GuideId::ChooseBackground, leadTo<GuideId::ConfirmBackground, ChooseBgLayer, &ChooseBgLayer::getStartButton>},
    {GuideId::ItemGroups, leadTo<GuideId::ChooseItem, ChooseItemLayer, &ChooseItemLayer::getGuideItemButton>},
    {GuideId::ChooseItem, leadTo<GuideId::ScrollItems, ChooseItemLayer, &ChooseItemLayer::getChosenTable>},
    {GuideId::ScrollItems, leadTo<GuideId::ConfirmItems, ChooseItemLayer, &ChooseItemLayer::getSureButton>},

    // The editor.
    {GuideId::ItemBag, explainToolbar},
    {GuideId::PlaceItem, explainPageArrow},
    {GuideId::AnimatedItemInEditor, resumeEditing},

    // The editor's overlay.
    {GuideId::ToolMenu, leadToOverlay<GuideId::Music, UiLayer::Button::Music>},
    {GuideId::Music, leadToDurationBar},
    {GuideId::RecordingTime, leadToOverlay<GuideId::Record, UiLayer::Button::Record>},
    {GuideId::Record, leadToOverlay<GuideId::LeaveEditor, UiLayer::Button::Back>},
    {GuideId::LeaveEditor, leadToOverlay<GuideId::Save, UiLayer::Button::Save>},

    // The book of stories.
    {GuideId::PlayStory, leadTo<GuideId::DeleteStory, ReplayLayer, &ReplayLayer::getDeleteButton>},
    {GuideId::DeleteStory, leadTo<GuideId::UploadStory, ReplayLayer, &ReplayLayer::getUploadButton>},

    // The players.
    {GuideId::RecordAudioStory,
     leadTo<GuideId::AudioStoryPanel, AbsoluteMusicLayer, &AbsoluteMusicLayer::getReviewBar>},
    {GuideId::AnimatedItemInPlayer, restorePlayer},

    // The featured stories.
    {GuideId::Bookshelf, leadToFeaturedUploads},

    // Publishing.
    {GuideId::PublishForm, leadInForm<GuideId::PublishFormFirstButton, &UploadStoryAddLayer::getChooseFileButton>},
    {GuideId::PublishFormFirstButton,
     leadInForm<GuideId::PublishFormSecondButton, &UploadStoryAddLayer::getUploadButton>},

    // The wish projects.
    {GuideId::CrowdfundingList, leadTo<GuideId::CrowdfundingTabs, CrowdfundingLayer, &CrowdfundingLayer::getMineTab>},
    {GuideId::CrowdfundingTabs, leadToAddProject},
};

}  // namespace

void GuideLayer::continueChain() {
    for (const Link& link : kLinks)
        if (link.finished == guide_) link.follow(*this);
}
