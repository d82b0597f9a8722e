/*
 * Shows the reward for a finished story and lets the user collect it or upload the story first. An
 * upload runs in two halves: uploadStoryToServer sends the story and puts up the wait tip, and
 * uploadStoryResult takes the answer. Both ways end in getRewardData, which pays the stars, then
 * closes the panel or moves on to the hub. The flags isPaid_ and isUploading_ keep a reward or an
 * answer from being handled twice.
 */
#include "screens/editor/ResultLayer.h"

#include <fmt/format.h>

#include "engine/widgets/RichText.h"
#include "model/AppConstants.h"
#include "screens/editor/EditorHost.h"
#include "screens/editor/GameLayer.h"
#include "screens/editor/UiLayer.h"
#include "screens/hub/StartScene.h"
#include "screens/playback/AbsoluteMusicLayer.h"
#include "screens/reading/ReadLayer.h"
#include "storage/MySqlite.h"
#include "storage/OwnStories.h"
#include "storage/StoryUploading.h"
#include "storage/Wallet.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr int kStarReward = 10;
constexpr float kButtonY = 90;
constexpr float kButtonSpread = 200;
constexpr Size kTipPictureSize{84, 72};
constexpr TextStyle kTipStyle{46, Palette::kBlue};

// The screens on the hub that end with this panel; each is null when it is not open.
std::array<PanelLayer*, 2> findRecorders() {
    // The array holds a null for a screen that is not open, so those who walk through it test each
    // entry.
    return {findLayer<AbsoluteMusicLayer>(), findLayer<ReadLayer>()};
}

}  // namespace

REGISTER_SCREEN(ResultLayer, {.open = [] { showLayer(ResultLayer::create(ScreenRegistry::sampleStory())); }});

ResultLayer::ResultLayer(Record::StoryInfo story) : PanelLayer(Backdrop::Shade), story_(std::move(story)) {
    frame_ = panel_->add(makeSprite("resultbg.png"), kWinCenter);
    addMenu();
    const bool hasTips = UserInfo::isShowResultTip();
    if (hasTips)
        addTips();
    else
        frame_->add(makeSprite("resultcheer.png"), frame_->getCenter());
    // With tips in the middle of the frame the reward moves 160 above the centre; otherwise it
    // lies over the cheering picture.
    addReward(frame_->getCenter().y + (hasTips ? 160 : 0));
}

// The screens beneath stop while the panel is up. getRewardData resumes the recorders before it
// closes them.
void ResultLayer::onEnter() {
    PanelLayer::onEnter();
    std::vector<Node*> beneath{findGameLayer(), findUiLayer()};
    std::ranges::copy(findRecorders(), std::back_inserter(beneath));
    for (Node* screen : beneath)
        if (screen) Global::pause(screen);
}

// Visitors and read-aloud stories get no upload button, nor does anyone when there is no place to
// upload to.
bool ResultLayer::canUpload() const {
    const auto* user = UserInfo::getInstance();
    return !user->isVisitor() && story_.type != StoryType::ReadAloud && hasUploadPlace();
}

void ResultLayer::addMenu() {
    Menu* menu = addMenuTo(frame_);
    const float middle = frame_->getCenter().x;
    const auto addChoice = [&](TextId caption, std::string_view symbol, float x, MenuItem::Callback onTap) {
        addButton(menu, caption, "surebtn01.png", {x, kButtonY}, std::move(onTap))->addSymbol(symbol);
    };
    const bool uploadOffered = canUpload();
    // The button for the reward stands in the middle when it is alone, and 200 to the right when
    // the upload takes the left side.
    addChoice(Text::collectReward, "star.png", middle + (uploadOffered ? kButtonSpread : 0),
              [this] { getRewardData(); });
    if (uploadOffered)
        addChoice(Text::upload, "uploadbtn.png", middle - kButtonSpread, [this] { uploadStoryToServer(); });
}

void ResultLayer::addTips() {
    auto* tips = frame_->add(RichText::create({900, 200}), frame_->getCenter() + Vec2{110, 0});
    const std::pair<Node*, TextId> lines[] = {
        {makeSprite("replay01.png"), Text::resultTipFind},
        {makeSprite("mybookedit.png"), Text::resultTipEdit},
        {makeSprite("uploadbtn.png"), Text::resultTipUpload},
        {makeSprite("mybookshare.png"), Text::resultTipShare},
    };
    for (const auto& [picture, words] : lines) {
        // Boxes of one size keep the words of all lines in a column.
        auto* box = Node::create();
        box->setContentSize(kTipPictureSize);
        Global::setScale(box->add(picture, box->getCenter()), kTipPictureSize);
        tips->pushText(Text::resultTipHead, AppConstants::kFont, kTipStyle.size, kTipStyle.color);
        tips->pushNode(box);
        tips->pushText(words, AppConstants::kFont, kTipStyle.size, kTipStyle.color);
        tips->pushNewLine();
    }

    auto* label = frame_->add(makeLabel(Text::doNotShowAgain, kTipStyle.sized(38).colored(Palette::kQuietBrown)),
                              {frame_->getCenter().x - 40, 195});
    // The tick is just remembered here. It is saved in getRewardData after the reward is paid, so
    // it has no effect before that.
    auto* box = addCheckBox(frame_, {}, false, [this](bool isTicked) { isTicked_ = isTicked; });
    box->setPosition(label->getPosition() + Vec2{(label->getWidth() + box->getWidth()) / 2 + 20, 0});
}

void ResultLayer::addReward(float y) {
    const float middle = frame_->getCenter().x;
    frame_->add(makeLabel(fmt::format("x {}", kStarReward), kPriceStyle.sized(65).left()), {middle + 10, y});
    frame_->add(makeSprite("star.png"), {middle - 50, y});
}

void ResultLayer::uploadStoryToServer() {
    // Once the reward is paid the panel is on its way out, so a late tap starts no upload.
    if (isPaid_) return;
    isUploading_ = true;
    // The uploaded form replaces the panel's own copy, so that uploadStoryResult stores the same
    // story that was sent.
    story_ = asUploaded(story_);
    MySqlite::sendStoryInfoToServer(story_);
    Global::getWaitTip();
}

void ResultLayer::uploadStoryResult(bool ok) {
    // Clearing the flag while reading it means one answer per upload: a second one, or one that
    // nobody waits for, is ignored and does not touch the wait tip.
    if (!std::exchange(isUploading_, false)) return;
    Global::removeWaitTip();
    // After a failure the panel stays as it was, so the user can try again or just collect the
    // stars.
    if (!ok) return Global::showInfo(Text::resultUploadFailed);
    // The story is stored before the reward is tried. If the wallet cannot keep the stars, the
    // upload still counts and the panel remains for collecting them.
    storeUploaded(story_);
    if (Node* next = getRewardData()) Global::showResultInfo(Text::resultUploaded, next);
}

// Returns the scene on which a message can be shown next, or null if the stars could not be kept.
// A call after the payment pays nothing more and returns the running scene.
Node* ResultLayer::getRewardData() {
    if (isPaid_) return runningScene();
    const Wallet::Report bonus{.kind = Wallet::Report::Kind::Bonus, .item = Text::starCoins, .amount = kStarReward};
    // The panel stays, so that the reward can be collected once the device can keep it.
    if (!Wallet::apply({.stars = kStarReward, .report = bonus})) {
        Global::showInfo(Text::rewardNotKept);
        return nullptr;
    }
    // Set after the wallet has accepted the stars; set any earlier, a failed attempt would block
    // the next one.
    isPaid_ = true;
    if (isTicked_) UserInfo::setIsShowResultTip(false);

    // Without a hub there is nothing to go back to, so a new one replaces the whole scene and
    // takes this panel with it. Otherwise the panel closes, and so do the recorders that led to
    // it.
    if (!findHub()) {
        auto* hub = StartScene::create();
        Director::getInstance()->replaceScene(hub);
        return hub;
    }
    close();
    for (PanelLayer* recorder : findRecorders()) {
        if (recorder) {
            // A paused panel would never slide out.
            Global::resume(recorder);
            recorder->close();
        }
    }
    return runningScene();
}
