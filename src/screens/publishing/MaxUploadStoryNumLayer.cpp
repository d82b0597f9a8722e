/*
 * Lists the user's own stories to choose from and takes the chosen ones off the server.
 * deleteCallback asks for confirmation, sureDeleteStory sends one request for each story, and
 * deleteStoryResult counts the replies. After the last reply, finishDeleting deletes what the
 * server withdrew from the device too, and refreshes the screen. sent_, withdrawn_ and replies_
 * describe one such round and are reset together when the next begins.
 */
#include "screens/publishing/MaxUploadStoryNumLayer.h"

#include "model/UserInfo.h"
#include "protocol/NetworkUtil.h"
#include "screens/publishing/PublishingParts.h"
#include "screens/publishing/StoryChecklist.h"
#include "screens/shop/ShopLayer.h"
#include "storage/MySqlite.h"
#include "storage/OwnStories.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr Rect kFrame{{410, 50}, {1100, 940}};
constexpr Rect kListBox{{465, 240}, {990, 590}};
constexpr float kAdviceY = 872;
constexpr float kFootY = 158;
constexpr int kHidden = 0;
// The two pills share the room right of the places, each as wide as its word and symbol need, so that both words
// keep the caption's full size.
constexpr Rect kMoreRoomPill{{870, kFootY}, {320, 0}};
// The height of 0 is a blank: addFootButton takes it from the picture. The first pill spans 870 to
// 1190, and this one 1205 to 1455, which is the right edge of the list (465 + 990).
constexpr Rect kDeletePill{{1205, kFootY}, {250, 0}};
constexpr float kPlacesX = 475;
// Left of the pills, however many places a signed author has.
constexpr TextStyle kPlacesStyle =
    TextStyle{40, Palette::kQuietBrown}.left().fit(kMoreRoomPill.origin.x - kPlacesX - 20);

// The shop, scrolled to the capacity prop that gives more uploads.
void openShop() {
    auto* shop = ShopLayer::create(ShopTab::Props, true);
    showLayer(shop);
    shop->setJumpPropInfo("4,3");
}

}  // namespace

// finishDeleting calls the callback unchecked and an empty std::function would throw, so a lambda
// that does nothing stands in.
REGISTER_SCREEN(MaxUploadStoryNumLayer, {.open = [] { showLayer(MaxUploadStoryNumLayer::create([] {})); }});

MaxUploadStoryNumLayer::MaxUploadStoryNumLayer(std::function<void()> onDeleted)
    : PanelLayer(Backdrop::Shade), onDeleted_(std::move(onDeleted)) {
    // Nearly as large as the uploads, which would show sliced at its sides.
    coverScreensBelow();
    addTitledFrame(panel_, kFrame, Text::uploadLimitTitle, [this] { close(); });
    panel_->add(makeLabel(Text::uploadLimitAdvice, kBodyStyle.sized(40).fit(960)), {kWinCenter.x, kAdviceY});
    list_ = panel_->add(StoryChecklist::create(kListBox, StoryChecklist::Choice::Several));
    placesLabel_ = panel_->add(makeLabel("", kPlacesStyle), {kPlacesX, kFootY});
    MyButton::matchCaptions(
        {addFootButton(Text::moreUploadRoom, "surebtn01.png", "prop03.png", kMoreRoomPill, [] { openShop(); }),
         addFootButton(Text::bookDelete, "refusebtn01.png", "replaydelebtn.png", kDeletePill,
                       [this] { deleteCallback(); })});
    // Last, because it fills list_ and placesLabel_, which must exist by then.
    showStories();
}

MyButton* MaxUploadStoryNumLayer::addFootButton(std::string_view caption, std::string_view picture,
                                                std::string_view symbol, Rect place, std::function<void()> onTap) {
    const Size size{place.size.width, makeSprite(picture)->getHeight()};
    auto* button = MyButton::create(picture, caption, size, kCaptionStyle.size, kCaptionStyle.color);
    button->addSymbol(symbol);
    // The place gives the middle of the left edge, so half the width leads to the centre: 870 +
    // 320 / 2 = 1030 for the first pill.
    return addButton(panel_, button, place.origin + Vec2{size.width / 2, 0}, std::move(onTap));
}

void MaxUploadStoryNumLayer::showStories() {
    list_->setStories(MySqlite::user()->getAllStoryInfoWithoutReadStoryPass(UserInfo::getInstance()->uid));
    setText(placesLabel_, usedPlacesText(), kPlacesStyle);
}

void MaxUploadStoryNumLayer::deleteCallback() {
    if (list_->getChosen().empty()) return Global::showInfo(Text::chooseStoryFirst);
    Global::getTip(TipKind::DeleteChosenStories);
}

void MaxUploadStoryNumLayer::sureDeleteStory() {
    // A copy of the choice, because the replies are matched to it by position and must not follow
    // later taps in the list.
    sent_ = list_->getChosen();
    withdrawn_.clear();
    replies_ = 0;
    // With nothing sent no reply would come to take the wait tip down.
    if (!sent_.empty()) Global::getWaitTip();
    for (const auto& story : sent_) NetworkUtil::getInstance()->setStoryShow(story.storyId, kHidden);
}

void MaxUploadStoryNumLayer::deleteStoryResult(bool ok) {
    if (replies_ == sent_.size()) return;
    // Reply number n belongs to sent_[n]. If three stories get yes, no, yes, withdrawn_ holds the
    // first and the third, and the third reply ends the round.
    if (ok) withdrawn_.push_back(sent_[replies_]);
    if (++replies_ == sent_.size()) finishDeleting();
}

void MaxUploadStoryNumLayer::finishDeleting() {
    Global::removeWaitTip();
    // The device's records go only after the server has let go of the stories. If it withdrew
    // none, the deletion isn't tried at all.
    if (withdrawn_.empty() || !deleteWithdrawnStories(withdrawn_)) return Global::showInfo(Text::deleteFailed);

    onDeleted_();
    showStories();
    const bool isComplete = withdrawn_.size() == sent_.size();
    Global::showInfo(isComplete ? Text::storyDeleted : Text::someStoriesNotDeleted);
    // After a partial success the screen stays, so that the rest can be chosen again. It also
    // stays while the uploads are still full.
    if (isComplete && hasUploadPlace()) close();
}
