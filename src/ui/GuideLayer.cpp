#include "ui/GuideLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/nodes/ClippingNode.h"
#include "model/TextTables.h"
#include "storage/MySqlite.h"
#include "ui/GuideForm.h"
#include "ui/Kit.h"
#include "ui/PlayerHold.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr float kStencilThreshold = 0.5f;
constexpr TextStyle kTextStyle = TextStyle{45, kWhite}.wrap(445).lineHeight(50).fit(0, 160);
// A bubble lying on the target counts for this many of the words around.
constexpr float kTargetWeight = 4;
// How far a bubble may move from its place: along the target's side, and away from it.
constexpr Vec2 kBubbleNudges[] = {{0, 0}, {-150, 0}, {150, 0}, {0, 100}, {-150, 100}, {150, 100}, {-300, 0}, {300, 0}};
constexpr TextStyle kButtonStyle{55, {254, 248, 190}};
constexpr float kButtonMargin = 30;
// A text of this width gets the bubble at its own size.
constexpr float kFullTextWidth = 460;
constexpr Vec2 kFingerNudge{18, -8};
constexpr float kNudgeSeconds = 0.45f;
constexpr Vec2 kFingerSlide{0, 400};

bool showsGuide(const Node* parent, auto matches) {
    return std::ranges::any_of(parent->getChildren(), [&](const Node* child) {
        const auto* shown = dynamic_cast<const GuideLayer*>(child);
        return shown && matches(shown);
    });
}

void recordAsSeen(GuideId guide) {
    UserInfo* user = UserInfo::getInstance();
    if (user->isHelpOwn(guide)) return;
    user->seenGuides.push_back(guide);
    const auto database = MySqlite::user();
    database->insertHelp(guide);
    database->sendUserInfoToServer();
}

// How far `box` has to move to lie inside the window.
Vec2 shiftIntoWindow(const Rect& box) {
    const Vec2 inside{std::clamp(box.origin.x, 0.0f, kWinSize.width - box.size.width),
                      std::clamp(box.origin.y, 0.0f, kWinSize.height - box.size.height)};
    return inside - box.origin;
}

float overlap(const Rect& one, const Rect& other) {
    const float width = std::min(one.maxX(), other.maxX()) - std::max(one.minX(), other.minX());
    const float height = std::min(one.maxY(), other.maxY()) - std::max(one.minY(), other.minY());
    return width > 0 && height > 0 ? width * height : 0;
}

// The world boxes of the words on show under `node`, leaving out `skipped`.
void collectWords(const Node* node, const Node* skipped, std::vector<Rect>& boxes) {
    if (node == skipped || !node->isVisible()) return;
    if (const auto* label = dynamic_cast<const Label*>(node); label && !label->getString().empty())
        boxes.push_back(label->getWorldBox());
    for (const auto& child : node->getChildren()) collectWords(child.get(), skipped, boxes);
}

}  // namespace

// The first step of making a story, around the whole of what runs.
REGISTER_SCREEN(GuideLayer, {.open = [] { showGuide(runningScene(), GuideId::CreateStory, runningScene()); }});

GuideLayer::GuideLayer(GuideId guide, const std::string& text, Node* target, const std::string& stencilFrame)
    : guide_(guide), form_(GuideForm::of(guide)), target_(target) {
    addClippingNode(stencilFrame);
    addFingerrAndContent(text);
    addMenuAndTouch();
    followTarget();
    scheduleUpdate();
}

void GuideLayer::addClippingNode(const std::string& stencilFrame) {
    if (stencilFrame.empty()) {
        // As large as the target looks: a thing on a page is drawn smaller than its picture.
        stencil_ = makeNineSlice("itemcellbg.png", target_->getWorldBox().size);
    } else {
        stencil_ = makeSprite(stencilFrame);
        isHoleOfPicture_ = true;
    }
    stencil_->setAnchorPoint(form_.hole == GuideForm::Hole::Centred ? kAnchorCenter : target_->getAnchorPoint());
    auto* clip = add(ClippingNode::create(stencil_, kStencilThreshold));
    clip->setInverted(true);
    addShade(clip);
}

void GuideLayer::addFingerrAndContent(const std::string& text) {
    pointer_ = add(Node::create());
    auto* finger = pointer_->add(makeSprite("finger.png"), form_.finger);
    const float side = form_.finger.x < 0 ? -1 : 1;
    finger->setScaleX(side);
    if (form_.tap == GuideForm::Tap::ScrollsTarget) {
        finger->runAction(Act::forever(Act::sequence(Act::moveBy(1, kFingerSlide), Act::place(form_.finger))));
    } else {
        const Vec2 away = form_.finger + Vec2{side * kFingerNudge.x, kFingerNudge.y};
        finger->runAction(
            Act::forever(Act::sequence(Act::moveTo(kNudgeSeconds, away), Act::moveTo(kNudgeSeconds, form_.finger))));
    }

    const GuideForm::Bubble& look = form_.bubble;
    const bool hasTailBelow = look.tail == GuideForm::Bubble::Tail::Below;
    speech_ = add(Node::create());
    bubble_ = speech_->add(makeSprite(hasTailBelow ? "guidetextbg02.png" : "guidetextbg01.png"));
    auto* label = speech_->add(makeLabel(text, kTextStyle), look.textOffset);
    // The bubble is as large as the text wraps at its full width; within it the lines are made even.
    const float factor = hasTailBelow ? label->getWidth() / kFullTextWidth : 1;
    bubble_->setScale(look.scale.x * factor, look.scale.y * factor);
    setText(label, text, kTextStyle.even());
    text_ = label;
}

void GuideLayer::addMenuAndTouch() {
    listener_ = addTouchListener({
        .onBegan = [this](const Touch& touch) { return onTouchBegan(touch); },
        .onEnded =
            [this](const Touch& touch) {
                if (touch.id == followedTouch_) onTouchEnded();
            },
        .onCancelled =
            [this](const Touch& touch) {
                if (touch.id == followedTouch_) isFollowing_ = false;
            },
        .onWheel = [](Vec2, float) { return true; },
    });

    using Button = GuideForm::Button;
    if (form_.button == Button::None) return;
    auto* button = MyButton::create(form_.button == Button::Next ? Text::guideNext : Text::closeGuide,
                                    "guidebutton.png", kButtonStyle);
    const Vec2 corner{kWinSize.width - kButtonMargin, kWinSize.height - kButtonMargin};
    button_ = addButton(this, button, corner - button->getCenter(),
                        [this] { form_.button == Button::Close ? removeFromParent() : nextDeal(); });
}

// The target may still be sliding in with its panel.
void GuideLayer::update(float) {
    followTarget();
}

void GuideLayer::followTarget() {
    if (!target_ || !target_->getParent()) return;
    Vec2 point = convertToNodeSpace(target_->getParent()->convertToWorldSpace(target_->getPosition()));
    if (form_.hole == GuideForm::Hole::AtLeftEdge) point.x = target_->getWidth() / 2;
    stencil_->setPosition(form_.holePoint.value_or(point));
    // A hole of the target's picture is as large as the target is drawn, so that the words drawn on the picture lie
    // over its own words.
    if (isHoleOfPicture_ && target_->getWidth() > 0) {
        const float layerScale = convertToWorldSpace({1, 0}).x - convertToWorldSpace({}).x;
        stencil_->setScale(target_->getWorldBox().size.width / target_->getWidth() / layerScale);
    }

    pointer_->setPosition(point);
    placeBubble(point);
}

void GuideLayer::placeBubble(Vec2 point) {
    const GuideForm::Bubble& look = form_.bubble;
    const Vec2 size{std::abs(bubble_->getScaleX()), std::abs(bubble_->getScaleY())};
    const auto scaleFor = [&](Vec2 mirror) {
        return Vec2{size.x * std::copysign(1.0f, look.scale.x) * mirror.x,
                    size.y * std::copysign(1.0f, look.scale.y) * mirror.y};
    };
    std::vector<Rect> words;
    collectWords(runningScene(), this, words);
    if (button_) words.push_back(button_->getWorldBox());
    const Rect target = target_->getWorldBox();

    // The step's own place first; a mirror of it, or one moved a little along or away from the target, only where that
    // covers less.
    float leastCovered = -1;
    Vec2 bestMirror{1, 1};
    Vec2 bestPlace;
    for (const Vec2 mirror : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        const Vec2 scale = scaleFor(mirror);
        bubble_->setScale(scale.x, scale.y);
        const Rect own = bubble_->getBoundingBox();
        for (const Vec2 nudge : kBubbleNudges) {
            const Vec2 offset{look.offset.x * mirror.x + nudge.x,
                              (look.offset.y + std::copysign(nudge.y, look.offset.y)) * mirror.y};
            Rect box = own;
            box.origin = box.origin + point + offset;
            const Vec2 shift = shiftIntoWindow(box);
            const Rect world{convertToWorldSpace(box.origin + shift), box.size};
            float covered = kTargetWeight * overlap(world, target);
            for (const Rect& word : words) covered += overlap(world, word);
            if (leastCovered >= 0 && covered >= leastCovered) continue;
            leastCovered = covered;
            bestMirror = mirror;
            bestPlace = point + offset + shift;
            if (covered == 0) break;
        }
        if (leastCovered == 0) break;
    }
    const Vec2 scale = scaleFor(bestMirror);
    bubble_->setScale(scale.x, scale.y);
    speech_->setPosition(bestPlace);
    text_->setPosition({look.textOffset.x * bestMirror.x, look.textOffset.y * bestMirror.y});
}

void GuideLayer::onEnter() {
    Node* player = PlayerHold::findPlayer();
    if (!player) return;
    Global::pause(player);
    Global::resume(this);  // It may lie inside the player.
    Audio::pauseBackgroundMusic();
}

void GuideLayer::onExit() {
    recordAsSeen(guide_);
    Node* player = PlayerHold::findPlayer();
    if (!player || showsGuide(getParent(), [this](const GuideLayer* shown) { return shown != this; })) return;
    Global::resume(player);
    Audio::resumeBackgroundMusic();
}

bool GuideLayer::onTouchBegan(const Touch& touch) {
    listener_->swallows = true;
    if (isFollowing_) return true;
    isFollowing_ = true;
    followedTouch_ = touch.id;

    const bool isOnTarget = target_ && target_->getWorldBox().contains(touch.location);
    const bool isInHole = stencil_->getBoundingBox().contains(convertToNodeSpace(touch.location));
    isHit_ = isOnTarget || isInHole || bubble_->getWorldBox().contains(touch.location);
    const bool reachesTarget =
        form_.tap == GuideForm::Tap::ScrollsTarget || form_.tap == GuideForm::Tap::DragsFromTarget;
    listener_->swallows = !(isOnTarget && reachesTarget);
    return true;
}

void GuideLayer::onTouchEnded() {
    if (!std::exchange(isFollowing_, false) || !isHit_) return;
    auto* button = dynamic_cast<MenuItem*>(getTarget());
    if (button && form_.tap == GuideForm::Tap::ActivatesTarget) button->activate();
    nextDeal();
}

void GuideLayer::nextDeal() {
    continueChain();
    removeFromParent();
}

void GuideLayer::leadOn(GuideId next, Node* target) const {
    if (getParent()) showGuide(getParent(), next, target);
}

void Global::addGuideLayer(Node* parent, GuideId guide, const std::string& text, Node* target,
                           const std::string& stencilFrame) {
    if (showsGuide(parent, [guide](const GuideLayer* shown) { return shown->getGuideId() == guide; })) return;
    parent->addChild(GuideLayer::create(guide, text, target, stencilFrame), ZBand::Guide, ScreenTag::Guide);
}

void showGuide(Node* parent, GuideId guide, Node* target) {
    if (!target) return;
    Global::addGuideLayer(parent, guide, Global::readHelpXml(toInt(guide) + 1), target,
                          std::string(GuideForm::of(guide).stencil));
}

bool offerGuide(Node* parent, GuideId guide, Node* target) {
    if (!target || UserInfo::getInstance()->isHelpOwn(guide)) return false;
    showGuide(parent, guide, target);
    return true;
}
