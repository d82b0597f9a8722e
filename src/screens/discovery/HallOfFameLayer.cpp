/*
 * Shows users four to a page, as cards at fixed places. The constructor builds the frame and
 * schedules the request; the reply fills users_, counts the pages, then adds the buttons and the
 * first cards. turnPage fades the old cards out and schedules the new ones, and isTurning_ holds
 * off page turns and card taps until those are in. A tap on a card asks for that user's stories,
 * and the answer opens them in a StoryListLayer.
 */
#include "screens/discovery/HallOfFameLayer.h"

#include <algorithm>

#include "protocol/NetworkUtil.h"
#include "screens/discovery/StoryFacts.h"
#include "screens/discovery/StoryListLayer.h"
#include "ui/EmptyNote.h"
#include "ui/Kit.h"
#include "ui/MyMenu.h"
#include "ui/PageSwipe.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr Vec2 kBackgroundPosition{kWinCenter.x, kWinCenter.y - 50};
// Marks whatever belongs to the current page, cards and empty note alike, so that turnPage can
// pick it out among the frame's other children.
constexpr int kCardTag = 1;
constexpr float kFadeOutSeconds = 0.15f;
// Must stay longer than the fade-out: the new cards carry the same tag, so old ones still present
// would be faded in again with them.
constexpr float kNewPageSeconds = 0.17f;
constexpr float kFadeInSeconds = 0.2f;
constexpr Size kHeadSize{130, 130};
// The line that fills the places after the last card, and the room of one place.
constexpr float kFreeSlotsWidth = 900;
// The step between neighbouring places in kSlots, as from 210 to 545.
constexpr float kSlotPitch = 335;

struct Slot {
    Vec2 position;
    // True puts the head above the card, 555 over its lower corner; false puts it below, at -40,
    // and turns the ground by half a circle.
    bool isUpper;
    const char* decoration;
    Vec2 decorationPosition;
};
constexpr Slot kSlots[HallOfFameLayer::kUsersPerPage] = {
    {{210, 320}, true, "hallofame01.png", {290, 570}},
    {{545, 455}, false, "hallofame02.png", {625, 90}},
    {{880, 320}, true, "hallofame03.png", {955, 570}},
    {{1215, 455}, false, "hallofame04.png", {1290, 90}},
};

constexpr TextStyle kNameStyle = TextStyle{46, {0, 71, 128}}.anchored({0.5f, 1}).wrap(280).fit(280, 120);
constexpr TextStyle kBriefStyle = TextStyle{40, {40, 140, 190}}.topLeft().wrap(280).fit(280, 300);

}  // namespace

HallOfFameLayer::HallOfFameLayer() : PanelLayer(Backdrop::BlurredHub) {
    Global::getWaitTip();
    scheduleOnce(
        "hall of fame", [](float) { NetworkUtil::getInstance()->getHallofameList(); }, kFirstRequestSeconds);
    background_ = panel_->add(makeSprite("universalbg.png"), kBackgroundPosition);
    const Size size = background_->getContentSize();
    addRibbon(background_, "hallfamelabel.png");
    background_->add(makeNineSlice("hallsmallbg.png", {1350, 720}), {size.width / 2, size.height / 2 - 20});
    background_->add(makeSprite("iron.png"), {85, 735});
    background_->add(makeSprite("iron.png"), {1310, 735});
    // A swipe towards no page, or during a turn, is not heard.
    addPageSwipe(panel_, background_, [this](int step) {
        if (turnPage(step)) Global::playButtonEffect();
    });
}

void HallOfFameLayer::getHallOfFameSuccess(const std::vector<UserInfo::UserData>& users) {
    Global::removeWaitTip();
    // addMenu sets this button, so it also tells that an answer has been handled; a repeated list
    // would otherwise add every user and card twice.
    if (aheadButton_) return;
    for (const auto& user : users) {
        // Left out before the count, so an entry without an id takes no place on a page.
        if (user.uid.empty()) continue;
        users_.push_back(user);
        heads_.get(user.uid);
    }
    const int count = static_cast<int>(users_.size());
    // Rounds up: 8 users give 11 / 4 = 2 pages, 9 give 12 / 4 = 3, and none give 0.
    pageCount_ = (count + kUsersPerPage - 1) / kUsersPerPage;
    addMenu();
    addHallOfFame(currentPage_);
}

void HallOfFameLayer::getHallOfFameFail() {
    Global::removeWaitTip();
    Global::showInfo(Text::hallOfFameFailed);
    if (!aheadButton_) addMenu();
}

void HallOfFameLayer::addMenu() {
    const Size size = background_->getContentSize();
    backButton_ = addButton(
        background_, "buttonleft.png", {0, 450}, [this] { turnPage(-1); }, 2);
    aheadButton_ = addButton(
        background_, "buttonright.png", {size.width, 450}, [this] { turnPage(1); }, 2);
    addCloseButton(
        background_, [this] { close(); }, 2);
    // Needs both arrows, so it comes after they are made.
    showPageButtons();
}

void HallOfFameLayer::showPageButtons() {
    backButton_->setVisible(currentPage_ > 1);
    aheadButton_->setVisible(currentPage_ < pageCount_);
}

void HallOfFameLayer::addHallOfFame(int page) {
    // Pages count from 1: page 2 starts at users_[4].
    const int first = (page - 1) * kUsersPerPage;
    const int count = std::min(kUsersPerPage, static_cast<int>(users_.size()) - first);
    for (int slot = 0; slot < count; ++slot) addSingleHallOfFame(users_[first + slot], slot);
    if (count == kUsersPerPage) return;
    // The free places of the last page say who will stand there, and how.
    const int shown = std::max(count, 0);
    const int free = kUsersPerPage - shown;
    // The note stands at the mean x of the free places. After two cards that is (880 + 1215) / 2 =
    // 1047.5, with a width of 2 * 335 - 40 = 630; from three free places on, the limit of 900
    // holds.
    float middle = 0;
    for (int slot = shown; slot < kUsersPerPage; ++slot) middle += kSlots[slot].position.x / static_cast<float>(free);
    const float width = std::min(kFreeSlotsWidth, kSlotPitch * static_cast<float>(free) - 40);
    background_
        ->add(makeEmptyNote("emptyfame.png", Text::noOtherHallOfFamers, width),
              {middle, background_->getHeight() / 2 - 20})
        ->setTag(kCardTag);
}

void HallOfFameLayer::addSingleHallOfFame(const UserInfo::UserData& user, int slot) {
    const Slot& place = kSlots[slot];
    auto* card = background_->add(Node::create());
    card->setTag(kCardTag);
    // turnPage fades the card node alone; this carries the fade on to its pictures and labels.
    card->setCascadeOpacityEnabled(true);
    auto* ground = makeSprite("halluserbg.png");
    // The slot gives the centre of the ground; head, name and brief are measured from its lower
    // left corner.
    const Vec2 corner = place.position - ground->getContentSize().center();
    const Vec2 halo = corner + Vec2{160, place.isUpper ? 555.f : -40.f};
    card->add(makeSprite("halo01.png"), halo);
    auto* item = MenuItem::create(ground);
    // The user is captured by value, so the callback does not depend on the reference passed in.
    addButton(card, item, place.position, [this, user] { showUserStoryListCallback(user); });
    // A lower card hangs the other way up.
    if (!place.isUpper) item->setRotation(180);
    card->add(makeHeadPicture(heads_.get(user.uid), kHeadSize, 0, 0), halo, 1);
    auto* name =
        card->add(makeLabel(user.shownName(), kNameStyle), {halo.x, corner.y + (place.isUpper ? 460.f : 490.f)});
    // The name hangs from its top edge and may wrap, so the brief starts 5 below its real height:
    // a name at 600 that is 90 high puts the brief at 505.
    card->add(makeLabel(user.brief, kBriefStyle), {corner.x + 35, name->getPositionY() - name->getHeight() - 5});
    card->add(makeSprite(place.decoration), place.decorationPosition, 1);
}

bool HallOfFameLayer::turnPage(int step) {
    const int page = currentPage_ + step;
    // False means that nothing changed, which the swipe uses to stay silent.
    if (isTurning_ || page < 1 || page > pageCount_) return false;
    // The cards change as one: nothing answers until the new ones are in.
    isTurning_ = true;
    // Page and arrows change at once, while the old cards are still fading; the scheduled step
    // below reads the new page from here.
    currentPage_ = page;
    showPageButtons();
    for (Node* child : background_->getChildren())
        if (child->getTag() == kCardTag)
            child->runAction(Act::sequence(Act::fadeOut(kFadeOutSeconds), Act::removeSelf()));
    scheduleOnce(
        "new page",
        [this](float) {
            addHallOfFame(currentPage_);
            for (Node* child : background_->getChildren()) {
                // The old cards have gone by now.
                if (child->getTag() != kCardTag) continue;
                // The new cards start invisible, or they would flash up before fading in.
                child->setOpacity(0);
                child->runAction(Act::fadeIn(kFadeInSeconds));
            }
            // Only now are turns and taps heard again, about 0.17 + 0.2 = 0.37 seconds after the
            // turn began.
            scheduleOnce(
                "page in", [this](float) { isTurning_ = false; }, kFadeInSeconds);
        },
        kNewPageSeconds);
    return true;
}

void HallOfFameLayer::showUserStoryListCallback(const UserInfo::UserData& user) {
    if (isTurning_) return;
    // The answer brings only stories, so the brief for the list's layer is kept here until then.
    chosenBrief_ = user.brief;
    NetworkUtil::getInstance()->getUserStoryList(user.uid);
    Global::getWaitTip();
}

void HallOfFameLayer::showUserStoryListSuccess(const std::vector<UserInfo::StoryInfo>& stories) {
    Global::removeWaitTip();
    // Stories that belong to a set are reached through the set, so their ids are gathered first
    // and skipped below. The rest is listed from last to first: A, B and a set S holding A become
    // S, B.
    std::vector<std::string> members;
    for (const auto& story : stories)
        if (story.type == StoryType::StorySet)
            std::ranges::move(StoryFacts::setMembers(story.storyInfo), std::back_inserter(members));
    std::vector<UserInfo::StoryInfo> list;
    for (auto story = stories.rbegin(); story != stories.rend(); ++story)
        if (std::ranges::find(members, story->storyId) == members.end()) list.push_back(*story);
    // A second answer, as after two quick taps, opens no second list over the first.
    if (!hasLayer<StoryListLayer>()) showLayer(StoryListLayer::create(list, chosenBrief_));
}

void HallOfFameLayer::showUserStoryListFail() {
    Global::removeWaitTip();
    Global::showInfo(Text::userStoriesFailed);
}

REGISTER_SCREEN(HallOfFameLayer, {.open = openLayer<HallOfFameLayer>});
