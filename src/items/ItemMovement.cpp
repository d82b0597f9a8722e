// What an item does by itself: it animates, walks, flies, or is weather.
#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "items/Item.h"
#include "items/ItemCanvas.h"
#include "items/LivePages.h"
#include "items/PageGeometry.h"
#include "model/Random.h"
#include "ui/Parts.h"

namespace {

struct Range {
    int from;
    int to;

    float pick() const { return static_cast<float>(Global::randInt(from, to)); }
};

// Distance is in points from the item's home, speed in points a second. Both are drawn anew for
// each leg.
struct Gait {
    Range distance;
    Range speed;
};

constexpr Gait kUsualGait{{300, 600}, {200, 300}};
// How long a walker waits when a leg has no way to go.
constexpr float kTurnSeconds = 0.3f;
constexpr float kRestSeconds = 1;
// Places for the first two parts; further parts keep their x.
constexpr float kPartOffsets[] = {-110, 110};
constexpr float kMouseRise = 90;
constexpr float kSunFadeSeconds = 3;
constexpr float kWeatherScale = 4;

Gait gaitOf(int itemId) {
    // Slow walkers: a full leg from home takes between 1 second (50 points at 50) and 5 seconds
    // (100 points at 20).
    if (itemId == 57 || itemId == 236 || itemId == 238) return {{50, 100}, {20, 50}};
    if (itemId >= 323 && itemId <= 327) return {{200, 500}, {100, 200}};
    return kUsualGait;
}

// The setup pose comes first, since bones that the new animation does not move would keep the old
// one's pose. The time scale is set because hold() may have left it at 0.
void restart(SkeletonAnimation* skeleton, std::string_view animation, bool loop) {
    skeleton->setToSetupPose();
    skeleton->setTimeScale(1);
    skeleton->setAnimation(0, animation, loop);
}

// Time scale 0 freezes the skeleton but leaves its animation on the track, so restart() is needed
// to get it going again.
void hold(SkeletonAnimation* skeleton) {
    skeleton->setToSetupPose();
    skeleton->setTimeScale(0);
}

// The time is that of the full rise, 0.3 to 0.45 seconds, however near the mouse already is.
ActionPtr slideMouseTo(Vec2 position) {
    return Act::moveTo(kMouseRise / kUsualGait.speed.pick(), position);
}

}  // namespace

void Item::restartSkeleton(std::string_view animation, bool loop) {
    restart(skeleton, animation, loop);
}

void Item::holdSkeleton() {
    hold(skeleton);
}

void Item::move() {
    if (!isResExist_) return;
    // A chosen animation wins over everything in animate() and loops on the spot.
    if (isNeedChooseAnimation()) return restartSkeleton(chooseAnimationName, true);
    animate(true);
}

void Item::playAnimation() {
    if (isResExist_) animate(false);
}

// The order of the tests decides: parts come before the overlay, and both before the kind. Without
// roaming, walkers, resters and pigeons just loop "move" in place, but weather and the mouse
// behave the same either way.
void Item::animate(bool roams) {
    // A leg still under way would carry on moving an item that is now to stay in place.
    stopActionByTag(ActionTag::Walk);
    if (!parts_.empty()) {
        for (std::size_t index = 0; index < parts_.size(); ++index) {
            if (index < std::size(kPartOffsets)) parts_[index]->setPositionX(kPartOffsets[index]);
            restart(parts_[index], "move", true);
        }
    } else if (overlaySprite) {
        planeAnimation();
        if (roams) startWalking();
    } else if (itemKind == ItemKind::RandomSkeleton) {
        const int variant = Global::randInt(1, 3);
        restartSkeleton(fmt::format("move{}", variant), true);
        // Only the first of the three variants walks; the others play where the item stands.
        if (roams && variant == 1) startWalking();
    } else if (itemKind == ItemKind::Sun) {
        sunAnimation();
    } else if (itemKind == ItemKind::Rain || itemKind == ItemKind::Snow) {
        rainAndSnowAnimation();
    } else if (itemKind != ItemKind::Skeleton) {
        return;
    } else if (getCatalogueId() == ItemId::kMouse) {
        mouseAnimation();
    } else if (!roams) {
        restartSkeleton("move", true);
    } else if (getCatalogueId() == ItemId::kPigeon) {
        pigeonAnimation();
    } else if (moveMode == MoveMode::Rests) {
        // Played once; the listener from restBetweenMoves() starts it again after the rest.
        restartSkeleton("move", false);
    } else if (moveMode == MoveMode::Walks) {
        restartSkeleton("move", true);
        startWalking();
    }
}

void Item::stopMove() {
    if (!isResExist_) return;
    returnHomeUnlessEditing();
    stopAllActions();
    // A rest that is still running would otherwise wake the skeleton after it has been held.
    unschedule(&Item::unMoveActionUpdate);
    std::ranges::for_each(parts_, hold);
    if (overlaySprite) {
        overlaySprite->stopAllActions();
        overlaySprite->setFrame(fmt::format("item{}_3.png", itemId));
    }
    if (!skeleton) return;
    holdSkeleton();
    if (getCatalogueId() == ItemId::kMouse) {
        // The mouse slides inside the item, by actions on the skeleton, which stopping the item's
        // own actions does not reach.
        skeleton->stopAllActions();
        skeleton->setPosition(mouseHidingPlace_);
    }
}

void Item::returnHomeUnlessEditing() {
    if (!isEditingContext()) setPosition(landPos);
}

void Item::restBetweenMoves() {
    if (itemKind != ItemKind::Skeleton || moveMode != MoveMode::Rests) return;
    skeleton->setCompleteListener([this](int track, int /*loopCount*/) {
        // The listener hears the end of other animations too, and only "move" may lead to another
        // "move".
        if (skeleton->getCurrentAnimation(track) == "move") scheduleOnce(&Item::unMoveActionUpdate, kRestSeconds);
    });
}

void Item::unMoveActionUpdate(float /*dt*/) {
    restartSkeleton("move", false);
}

void Item::startWalking() {
    Global::randInt(0, 2) == 0 ? moveLeft() : moveRight();
}

void Item::face(ITEM_DIR direction) {
    dir = direction;
    // Only the art is mirrored, not the item, so the frame and buttons among its children keep
    // their direction.
    Node* art = skeleton ? static_cast<Node*>(skeleton) : picture;
    art->setScaleX(signOf(direction) * faceDir);
}

float Item::pickWalkSpeed() const {
    return gaitOf(getCatalogueId()).speed.pick();
}

// Legs are measured from home, not from where the item stands, so it swings about home and does
// not drift. With home at 500 and a pick of 400, a leg right ends at 900 and a leg left at 100,
// unless the edge of home's page comes first. Each leg ends by starting the opposite one.
void Item::walkLeg(ITEM_DIR direction) {
    face(direction);
    const int page = PageGeometry::pageOf(landPos.x);
    const float x = std::clamp(landPos.x + signOf(direction) * gaitOf(getCatalogueId()).distance.pick(),
                               PageGeometry::leftEdge(page), PageGeometry::rightEdge(page));
    runLeg({x, getPositionY()}, pickWalkSpeed(),
           [this, direction] { direction == ITEM_DIR::LEFT ? moveRight() : moveLeft(); });
}

// Moves add up, so a leg replaces the one before it.
void Item::runLeg(Vec2 target, float speed, std::function<void()> next) {
    constexpr float kArrived = 0.000001f;
    // A walker whose home is on the page's edge can have no distance to cover. It then pauses for
    // the turn instead of starting a move of no length. Otherwise 300 points at speed 200 take 1.5
    // seconds.
    const float distance = target.distance(getPosition());
    stopActionByTag(ActionTag::Walk);
    runAction(Act::sequence(distance <= kArrived ? Act::delay(kTurnSeconds) : Act::moveTo(distance / speed, target),
                            Act::call(std::move(next))),
              ActionTag::Walk);
}

void Item::pigeonAnimation() {
    restartSkeleton("move", true);
    Global::randInt(0, 2) == 0 ? moveUp() : moveDown();
}

void Item::moveUp() {
    flyLeg(1, &Item::moveDown);
}

void Item::moveDown() {
    flyLeg(-1, &Item::moveUp);
}

// It flies head first.
void Item::flyLeg(float sign, void (Item::*next)()) {
    // Flipping turns the art about its origin, so the skeleton is shifted to stay centred on the
    // item. For art 200 high that stands on its origin, y is -100 upright and 100 upside down; it
    // covers -100 to 100 both times.
    skeleton->setPosition({0, -sign * skeleton->getBoundingBox().size.height / 2});
    skeleton->setScaleY(sign);
    // Also measured from home, so the flight swings 300 to 600 points to either side of it.
    const float y = landPos.y + sign * kUsualGait.distance.pick();
    runLeg({getPositionX(), y}, kUsualGait.speed.pick(), [this, next] { (this->*next)(); });
}

void Item::planeAnimation() {
    std::vector<std::string> frames;
    for (int frame = 1; frame <= 3; ++frame) frames.push_back(fmt::format("item{}_{}.png", itemId, frame));
    // Repeated calls would otherwise run several endless loops on one sprite.
    overlaySprite->stopAllActions();
    overlaySprite->runAction(Act::forever(Act::animate(Animation::fromFrames(frames, 0.1f))));
}

void Item::mouseAnimation() {
    skeleton->stopAllActions();
    // The wait and the slide use the held pose; "move" starts once the mouse is out.
    skeleton->runAction(Act::sequence(Act::delay(kRestSeconds), slideMouseTo(mouseHidingPlace_ + Vec2{0, kMouseRise}),
                                      Act::call([this] { restartSkeleton("move", true); })));
}

void Item::hideMouse() {
    holdSkeleton();
    // After hiding, the cycle begins again: rest, rise, "move".
    skeleton->runAction(Act::sequence(slideMouseTo(mouseHidingPlace_), Act::call([this] { mouseAnimation(); })));
}

void Item::sunAnimation() {
    auto* light = makeNineSlice("s0004.png", kWinSize);
    light->runAction(Act::forever(Act::sequence(Act::fadeOut(kSunFadeSeconds), Act::fadeIn(kSunFadeSeconds))));
    showWeather(light, kWinCenter);
}

void Item::rainAndSnowAnimation() {
    // Made transparent, not removed, since the rest of the class still uses the picture.
    picture->setOpacity(0);
    auto* particles = ParticleSystem::create(fmt::format("item/item{0}/item{0}.plist", itemId));
    particles->setPositionType(ParticleSystem::PositionType::Grouped);
    particles->setScale(kWeatherScale);
    showWeather(particles, {kWinCenter.x, kWinSize.height});
}

// Weather cannot be picked, so on a canvas it offers its delete button, unless a player lies over the canvas.
void Item::showWeather(Node* effect, Vec2 pointOnPage) {
    // move() can run many times on one item, so the last effect and button go first or they would
    // pile up.
    removeChildByTag(ChildTag::WeatherEffect);
    removeChildByTag(ChildTag::DeleteMenu);
    add(effect, fromPage(pointOnPage))->setTag(ChildTag::WeatherEffect);
    if (getCanvas() && !LivePages::find()) addRemoveButton(fromPage({kWinSize.width - 40, kWinSize.height - 40}));
}

// A preview lies on no page, and takes the window for one.
Vec2 Item::fromPage(Vec2 pointOnPage) const {
    if (!getCanvas() && !getPlayer()) return convertToNodeSpace(pointOnPage);
    const Vec2 pageOrigin{PageGeometry::leftEdge(PageGeometry::pageOf(getPositionX())), 0};
    // Pages lie side by side in the parent. If the item's page begins at 2000, the page's point
    // (100, 50) is (2100, 50) there, and the inverse transform then takes out the item's own
    // position and scale.
    return getNodeToParent().inverse().apply(pageOrigin + pointOnPage);
}
