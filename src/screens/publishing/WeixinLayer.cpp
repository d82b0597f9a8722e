/*
 * Builds a share panel around one optional story, which decides how the panel looks and what its
 * buttons send. Given a story, the panel is a narrow frame with a preview and three targets;
 * without one, it is wider, and a list beside the preview sets the story. A change of the story
 * must be followed by showStory, which redraws the preview and turns the targets on or off. A tap
 * on a target hands the story to the host's share call.
 */
#include "screens/publishing/WeixinLayer.h"

#include "items/StoryCover.h"
#include "model/UserInfo.h"
#include "screens/publishing/PublishingParts.h"
#include "screens/publishing/StoryChecklist.h"
#include "storage/MySqlite.h"
#include "ui/HostServices.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr Rect kWideFrame{{160, 80}, {1600, 880}};
constexpr Rect kNarrowFrame{{510, 80}, {900, 880}};
constexpr Rect kListBox{{215, 135}, {740, 730}};
// The list ends at x = 215 + 740 = 955, and the framed cover, 604 wide around this middle, begins
// at 1043.
constexpr float kBesideList = 1345;
constexpr Size kCoverSize{560, 315};
constexpr float kCoverY = 680;
constexpr float kTargetsY = 268;
constexpr Size kTargetSize{215, 234};
constexpr float kTargetPitch = 235;

struct Target {
    std::string_view picture;
    TextId caption;
    WxShareScene scene;
};

constexpr Target kTargets[] = {
    {"sharechat01.png", Text::shareToChat, WxShareScene::Chat},
    {"sharemoments01.png", Text::shareToMoments, WxShareScene::Moments},
    {"sharefavourites01.png", Text::shareToFavourites, WxShareScene::Favourites},
};

}  // namespace

REGISTER_SCREEN(WeixinLayer, {.open = openLayer<WeixinLayer>});

WeixinLayer::WeixinLayer(std::optional<Record::StoryInfo> story)
    : PanelLayer(story ? Backdrop::Shade : Backdrop::BlurredHub), story_(std::move(story)) {
    const float middle = story_ ? kWinCenter.x : kBesideList;
    addTitledFrame(panel_, story_ ? kNarrowFrame : kWideFrame, Text::shareTitle, [this] { close(); });
    preview_ = panel_->add(Node::create(), {middle, kCoverY});
    addTargets(middle);
    if (!story_) addStoryList();
    // Comes last, since it fills preview_, switches the buttons in targets_ and shows the story
    // that addStoryList may have picked.
    showStory();
}

void WeixinLayer::addStoryList() {
    auto stories = MySqlite::user()->getAllStoryInfoWithoutReadStoryPass(UserInfo::getInstance()->uid);
    auto* list = panel_->add(StoryChecklist::create(kListBox, StoryChecklist::Choice::One));
    list->onChange = [this, list] {
        story_ = list->getChosen().front();
        showStory();
    };
    if (stories.empty()) return list->setStories({});
    // Copied before the vector is moved into the list, so that the preview and the list's first
    // choice agree.
    story_ = stories.front();
    list->setStories(std::move(stories), {*story_});
}

void WeixinLayer::addTargets(float middle) {
    Menu* menu = addMenuTo(panel_);
    // With the list beside them, the buttons stand at x = 1110, 1345 and 1580.
    float x = middle - kTargetPitch;
    for (const Target& target : kTargets) {
        auto* face = Node::create();
        face->setContentSize(kTargetSize);
        // So that the grey of a disabled button reaches its picture.
        face->setCascadeColorEnabled(true);
        face->add(makeSprite(target.picture), face->getCenter() + Vec2{0, 32});
        face->add(makeLabel(target.caption, kBodyStyle.sized(40).fit(kTargetSize.width)), {face->getCenter().x, 28});
        // The tap keeps a reference to its target, which works because kTargets outlives the
        // panel; an element of a local array would be gone by then.
        targets_.push_back(
            addButton(menu, MyButton::createWithNode(face), {x, kTargetsY}, [this, &target] { share(target.scene); }));
        x += kTargetPitch;
    }
}

void WeixinLayer::showStory() {
    preview_->removeAllChildren();
    for (MyButton* target : targets_) target->setEnabled(story_.has_value());
    if (story_) {
        preview_->add(makeNineSlice("publishpage.png", {kCoverSize.width + 44, kCoverSize.height + 44}));
        preview_->add(StoryCover::create(*story_, kCoverSize));
        preview_->add(makeLabel(story_->storyName, kHeadingStyle.sized(52).fit(680)), {0, -228});
    } else {
        preview_->add(makeSprite("publishscenefree.png", 0.8f));
        preview_->add(makeLabel(Text::shareAfterUpload, kBodyStyle.sized(40).fit(680)), {0, -228});
    }
}

void WeixinLayer::share(WxShareScene scene) {
    if (!story_) return Global::showInfo(Text::shareAfterUpload);

    UserInfo::getInstance()->shareScene = scene;
    const bool isVideo = story_->type == StoryType::Video;
    // A video goes out under its own id; a story of another type, say "17", as "17_1".
    Global::shareMedia(isVideo ? story_->storyId : story_->storyId + "_1",
                       isVideo ? Host::SharedMedia::Video : Host::SharedMedia::Narration, scene, story_->storyName,
                       story_->storyBrief);
}
