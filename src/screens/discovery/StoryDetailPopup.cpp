#include "screens/discovery/StoryDetailPopup.h"

#include "screens/discovery/ShowStoryLayer.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"

namespace {

// Below the details, room for the arrow that says they go on.
constexpr Size kCardSize{790, 785};
// The panel's parts lie in the right half of a panel as wide as the window.
constexpr Vec2 kDetailOffset{-780, -5};

}  // namespace

StoryDetailPopup::StoryDetailPopup(const UserInfo::StoryInfo& story, const std::vector<UserInfo::ItemInfo>& catalogue,
                                   Texture* head)
    : PanelLayer(Backdrop::Shade) {
    // The list that opened the card is hidden while it is up, so that its close button doesn't stand beside the card's.
    coverScreensBelow();
    auto* card = panel_->add(makeNineSlice("setstorybg.png", kCardSize), kWinCenter);
    // The panel's blue words want a pale ground.
    card->add(makeNineSlice("setcellbg.png", {kCardSize.width - 40, kCardSize.height - 40}), card->getCenter());
    card->add(ShowStoryLayer::create(story, catalogue, head), kDetailOffset);
    addCloseButton(card, [this] { close(); });
}

REGISTER_SCREEN(StoryDetailPopup, {.open = [] {
                    UserInfo::StoryInfo story;
                    story.uid = "olive";
                    story.name = "Olive Owl";
                    story.storyId = "moon";
                    story.storyName = "The Moon Mouse";
                    showLayer(StoryDetailPopup::create(story, {}, nullptr));
                }});
