#include "ui/GuideLayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/audio/Audio.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/NineSlice.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/widgets/ClipBox.h"
#include "model/TextTables.h"
#include "storage/MySqlite.h"
#include "ui/GuideForm.h"
#include "ui/Kit.h"
#include "ui/PlayerHold.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr float kStencilThreshold = 0.5f;
constexpr TextStyle kTextStyle = TextStyle{45, kWhite}.wrap(445).lineHeight(50).fit(0, 160);
constexpr TextStyle kButtonStyle{55, {254, 248, 190}};
constexpr float kButtonMargin = 30;
// A text of this width gets the bubble at its own size.
constexpr float kFullTextWidth = 460;
constexpr Vec2 kFingerNudge{14, -6};
constexpr float kNudgeSeconds = 0.45f;
constexpr Vec2 kFingerSlide{0, 400};

// What hiding the whole of a thing costs, by its kind; hiding a part costs its share. Any letter hidden cuts a word, so
// a long line counts as many words of the size given. The lit hole is what the step is about, and is read as words are.
constexpr float kWholeCost = 10000;
constexpr float kWordWeight = 6;
constexpr float kButtonWeight = 6;
constexpr float kPictureWeight = 1;
constexpr float kHoleWeight = 8;
constexpr float kHandWeight = 6;
constexpr float kWordArea = 5000;
// The tiles of a chooser or list are buttons drawn alike and large, each a thing that the child may pick. They are read
// as words are, so that any piece of one hidden counts: the guide must leave in sight what it asks the child to choose.
constexpr float kTileArea = 50000;
// A word is lost once any letter of it is hidden, and a small button once any of it is: hiding a piece of either costs
// at least this share of hiding the whole.
constexpr float kCutShare = 0.5f;
// The hand points at its target and may lie on the target's pictures for less.
constexpr float kTargetPictureShare = 0.5f;
// A picture larger than this share of the window is ground that the things stand on; drawn whole, it hides what lies
// under it.
constexpr float kGroundShare = 0.2f;
constexpr std::uint8_t kOpaque = 255;
// Once the target rests, a place chosen before stays unless another costs less than this share of it, so that nothing
// jumps about as the screen moves under it.
constexpr float kSteadiness = 0.8f;

// Where the body of each bubble and its tail beyond the body lie in its picture, from the centre, unmirrored. The rest
// of the picture is clear, so what lies there stays in sight. The tail runs from the middle of its root to its tip.
struct BubbleShape {
    Rect body;
    Rect tail;
    Vec2 tailRoot;
};
constexpr BubbleShape kBelowShape{{{-315, -85}, {640, 210}}, {{100, -135}, {110, 50}}, GuideLayer::kTailBelowRoot};
constexpr BubbleShape kBesideShape{{{-325, -100}, {570, 200}}, {{245, -90}, {81, 110}}, GuideLayer::kTailBesideRoot};
// What hiding a thing under the tail costs, over hiding it under the body.
constexpr float kTailShare = 3;
// The air that the bubble keeps around it.
constexpr float kBubbleMargin = 12;
// Each unit that the bubble lies away from its own place counts as this much covered.
constexpr float kMoveWeight = 10;
// A child reads "here" as what the tail touches, so the tail's tip lies near the hole: no further from its edge than
// this, on a grid of these steps. Each unit that the tip lies away from the hole counts as this much covered.
constexpr float kTipWeight = 25;
constexpr float kTipReach = 200;
constexpr float kTipStep = 25;
// A tip this near the hole touches it whichever way the tail runs; further off, the tail's line, drawn on from its
// root through its tip, must meet the hole.
constexpr float kTipAtHole = 30;
// What a tail costs for each word or button that it seems to point at on its way to the hole: as much as hiding one.
constexpr float kMisreadCost = kWordWeight * kWholeCost;
// How far the bubble's own place may move: along the target's side, and away from it.
constexpr Vec2 kBubbleNudges[] = {{0, 0}, {-150, 0}, {150, 0}, {0, 100}, {-150, 100}, {150, 100}, {-300, 0}, {300, 0}};
constexpr Vec2 kMirrors[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

// The hand as it points left, from its fingertip: the palm, and the finger with the thumb.
constexpr Rect kPalm{{14.25f, -66.75f}, {67.5f, 58.5f}};
constexpr Rect kFinger{{-1.5f, -17.25f}, {62.25f, 35.25f}};
// The share of a button's width and height that its round leaves clear at each corner.
constexpr float kRoundCorner = 0.15f;
// The air that it keeps around it, which its nudge moves into.
constexpr float kHandMargin = 9;
constexpr float kHandArea = (kPalm.size.width + 2 * kHandMargin) * (kPalm.size.height + 2 * kHandMargin) +
                            (kFinger.size.width + 2 * kHandMargin) * (kFinger.size.height + 2 * kHandMargin);
constexpr float kHandTurns[] = {0, -30, 30, -60, 60, -90, 90};
// What each 30 degrees of turn, and coming from the other side, counts as covered.
constexpr float kTurnCost = 225;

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

// How far `box` has to move to lie inside `window`.
Vec2 shiftInto(const Rect& window, const Rect& box) {
    const Vec2 inside{std::clamp(box.origin.x, window.minX(), window.maxX() - box.size.width),
                      std::clamp(box.origin.y, window.minY(), window.maxY() - box.size.height)};
    return inside - box.origin;
}

Rect common(const Rect& one, const Rect& other) {
    const Vec2 low{std::max(one.minX(), other.minX()), std::max(one.minY(), other.minY())};
    const Vec2 high{std::min(one.maxX(), other.maxX()), std::min(one.maxY(), other.maxY())};
    return {low, {std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)}};
}

float area(const Rect& box) {
    return box.size.width * box.size.height;
}

float overlap(const Rect& one, const Rect& other) {
    return area(common(one, other));
}

float outside(const Rect& box, const Rect& window) {
    return area(box) - overlap(box, window);
}

bool liesIn(const Rect& box, const Rect& window) {
    return box.minX() >= window.minX() && box.maxX() <= window.maxX() && box.minY() >= window.minY() &&
           box.maxY() <= window.maxY();
}

Rect grown(const Rect& box, float margin) {
    return {box.origin - Vec2{margin, margin}, box.size + Size{2 * margin, 2 * margin}};
}

float distanceTo(const Rect& box, Vec2 point) {
    const Vec2 nearest{std::clamp(point.x, box.minX(), box.maxX()), std::clamp(point.y, box.minY(), box.maxY())};
    return point.distance(nearest);
}

Rect moved(Rect box, Vec2 by) {
    box.origin += by;
    return box;
}

// How far along the line `start` + t `way`, from t = 0 on, it first lies in `box`; infinity where it never does.
float entryInto(const Rect& box, Vec2 start, Vec2 way) {
    constexpr float kNever = std::numeric_limits<float>::infinity();
    float enter = 0;
    float leave = kNever;
    for (const auto [from, step, low, high] :
         {std::array{start.x, way.x, box.minX(), box.maxX()}, std::array{start.y, way.y, box.minY(), box.maxY()}}) {
        if (step == 0) {
            if (from < low || from > high) return kNever;
            continue;
        }
        const float first = (low - from) / step;
        const float second = (high - from) / step;
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    return enter <= leave ? enter : kNever;
}

// The point of `box` that a tail running from `root` to `tip` points at: its tip lies near the box, and the tail's line
// drawn on meets the box, or the tip is at the box already. None where it points elsewhere.
std::optional<Vec2> pointedAt(const Rect& box, Vec2 root, Vec2 tip) {
    const float left = distanceTo(box, tip);
    if (left > kTipReach) return std::nullopt;
    const Vec2 way = tip - root;
    if (const float along = entryInto(box, tip, way); std::isfinite(along)) return tip + way * along;
    if (left > kTipAtHole) return std::nullopt;
    return Vec2{std::clamp(tip.x, box.minX(), box.maxX()), std::clamp(tip.y, box.minY(), box.maxY())};
}

// `box` scaled about the origin, where a negative factor mirrors it.
Rect scaled(const Rect& box, Vec2 scale) {
    const float left = box.minX() * scale.x;
    const float right = box.maxX() * scale.x;
    const float bottom = box.minY() * scale.y;
    const float top = box.maxY() * scale.y;
    return {{std::min(left, right), std::min(bottom, top)}, {std::abs(right - left), std::abs(top - bottom)}};
}

// How much of `box` lies on a round thing drawn in `round`, such as a button: its corners are clear. The round is taken
// as a cross of two boxes, each as long as the whole and narrowed across.
float roundOverlap(const Rect& box, const Rect& round) {
    const Vec2 narrowing{round.size.width * kRoundCorner, round.size.height * kRoundCorner};
    const Rect tall{round.origin + Vec2{narrowing.x, 0}, {round.size.width - 2 * narrowing.x, round.size.height}};
    const Rect wide{round.origin + Vec2{0, narrowing.y}, {round.size.width, round.size.height - 2 * narrowing.y}};
    return overlap(box, tall) + overlap(box, wide) - overlap(box, common(tall, wide));
}

// Whether hiding any piece of `cover` hides the whole of what it says: a word, or for the bubble a small button other
// than the target.
template <typename Cover>
bool isCut(const Cover& cover, bool isHand) {
    if (cover.isWord) return true;
    return !isHand && !cover.isOfTarget && cover.button != Size{} && area(Rect{{}, cover.button}) < kTileArea;
}

// The hand may lie on its target's pictures for less, but not on the round of a button, its own or a neighbour's, whose
// corners alone are clear.
template <typename Cover>
float costOf(const Rect& box, const std::vector<Cover>& covers, bool isHand = false) {
    float cost = 0;
    for (const Cover& cover : covers) {
        const bool isRound = isHand && cover.button != Size{};
        const bool isTargetPicture = isHand && cover.isOfTarget && !cover.isWord && !isRound;
        const float hidden = isRound ? roundOverlap(box, cover.box) : overlap(box, cover.box);
        if (hidden <= 0) continue;
        float part = (isTargetPicture ? kTargetPictureShare : 1) * cover.weight * hidden;
        if (isCut(cover, isHand)) part = std::max(part, kCutShare * kWordWeight * kWholeCost);
        cost += part;
    }
    return cost;
}

// What is on show under `node`, leaving out `skipped`: world boxes, as far as the boxes that clip them show them, and
// in the order drawn, so that a large picture drawn later hides what lies under it.
template <typename Cover>
struct Shown {
    const Node* skipped;
    const Node* target;
    std::vector<Cover>& covers;
};

template <typename Cover>
void collectShown(const Node* node, const Shown<Cover>& found, Rect shown, bool isInButton, bool isOfTarget) {
    if (node == found.skipped || !node->isVisible()) return;
    if (dynamic_cast<const ClipBox*>(node)) shown = common(shown, node->getWorldBox());
    if (area(shown) <= 0) return;
    isOfTarget = isOfTarget || node == found.target;
    const bool isButton = dynamic_cast<const MenuItem*>(node) != nullptr;
    const auto collectSelf = [&] {
        if (node->getOpacity() == 0) return;
        const Rect box = common(node->getWorldBox(), shown);
        if (area(box) <= 0) return;
        const auto add = [&](float weight, bool isWord = false) {
            const float whole = area(node->getWorldBox());
            const float perUnit = weight * kWholeCost / (isWord ? std::min(whole, kWordArea) : whole);
            found.covers.push_back({box, perUnit, isOfTarget, isWord});
        };
        if (const auto* label = dynamic_cast<const Label*>(node)) {
            if (!label->getString().empty()) add(kWordWeight, true);
        } else if (isButton) {
            add(kButtonWeight);
            found.covers.back().button = node->getWorldBox().size;
        } else if (dynamic_cast<const SkeletonAnimation*>(node)) {
            // A character or thing that moves is a picture too.
            if (!isInButton) add(kPictureWeight);
        } else if (dynamic_cast<const Sprite*>(node) || dynamic_cast<const NineSlice*>(node)) {
            if (area(box) >= kGroundShare * area({{}, kWinSize})) {
                if (node->getOpacity() == kOpaque)
                    std::erase_if(found.covers,
                                  [&](const Cover& under) { return common(under.box, box) == under.box; });
            } else if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
                // A name drawn in its picture, as on a ribbon or under a button's symbol, reads as words do.
                const bool hasWords = sprite->getFrame().hasWords;
                if (hasWords || !isInButton) add(hasWords ? kWordWeight : kPictureWeight, hasWords);
            }
        }
    };
    const auto& children = node->getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
        collectShown(child->get(), found, shown, isInButton || isButton, isOfTarget);
    collectSelf();
    isInButton = isInButton || isButton;
    for (; child != children.end(); ++child) collectShown(child->get(), found, shown, isInButton, isOfTarget);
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
    // The hand turns about its fingertip, where the step points.
    const float side = form_.finger.x < 0 ? -1 : 1;
    handPose_ = {side, form_.turn};
    const Vec2 tip = form_.finger + Vec2{side * kFingertip.x, kFingertip.y};
    hand_ = pointer_->add(Node::create(), tip);
    hand_->setScaleX(side);
    hand_->setRotation(form_.turn);
    const Vec2 rest = -kFingertip;
    auto* finger = hand_->add(makeSprite("finger.png"), rest);
    if (form_.tap == GuideForm::Tap::ScrollsTarget) {
        // The whole hand slides up, however it is turned.
        hand_->runAction(Act::forever(Act::sequence(Act::moveBy(1, kFingerSlide), Act::place(tip))));
    } else {
        const Vec2 away = rest + kFingerNudge;
        finger->runAction(
            Act::forever(Act::sequence(Act::moveTo(kNudgeSeconds, away), Act::moveTo(kNudgeSeconds, rest))));
    }

    const GuideForm::Bubble& look = form_.bubble;
    const bool hasTailBelow = look.tail == GuideForm::Bubble::Tail::Below;
    bubblePlace_ = {{1, 1}, look.offset, true};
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
    std::vector<Cover> covers = collectCovers();
    // Where nothing has changed, the places chosen before are still the best.
    if (restingPoint_ == point && covers == placedCovers_) return;
    // The stencil is placed as a child of the clipping node, which lies at the layer's origin.
    const Rect hole = stencil_->getBoundingBox();
    const Rect window = getNodeToWorld().inverse().apply(Rect{{}, kWinSize});
    placeHand(point, covers, window);
    placeBubble(point, covers, hole, window);
    placedCovers_ = std::move(covers);
}

std::vector<GuideLayer::Cover> GuideLayer::collectCovers() const {
    std::vector<Cover> covers;
    collectShown(runningScene(), Shown<Cover>{this, target_.get(), covers}, {{}, kWinSize}, false, false);
    for (Cover& tile : covers) {
        const float whole = area(Rect{{}, tile.button});
        const auto isAlike = [&](const Cover& other) { return &other != &tile && other.button == tile.button; };
        if (whole < kTileArea) continue;
        // A large button without a like, such as a picture in the scene that opens something, is ground to lie on.
        tile.weight = std::ranges::any_of(covers, isAlike) ? kWordWeight * kWholeCost / std::min(whole, kWordArea)
                                                           : kPictureWeight * kWholeCost / whole;
    }
    if (button_) {
        const Rect box = button_->getWorldBox();
        covers.push_back({box, kWordWeight * kWholeCost / area(box), false, true});
    }
    const Transform toLayer = getNodeToWorld().inverse();
    for (Cover& cover : covers) cover.box = toLayer.apply(cover.box);
    return covers;
}

float GuideLayer::steadiness(Vec2 point) const {
    return restingPoint_ == point ? kSteadiness : 1;
}

void GuideLayer::placeHand(Vec2 point, const std::vector<Cover>& covers, const Rect& window) {
    const float ownSide = form_.finger.x < 0 ? -1 : 1;
    const Vec2 tip = point + form_.finger + Vec2{ownSide * kFingertip.x, kFingertip.y};
    const auto boxesOf = [&](HandPose pose) {
        const Transform toLayer = Transform::place(tip, pose.turn, pose.side, 1);
        return std::vector<Rect>{grown(toLayer.apply(kPalm), kHandMargin), grown(toLayer.apply(kFinger), kHandMargin)};
    };
    const auto costOfPose = [&](HandPose pose) {
        const float turns = std::abs(pose.turn - form_.turn) / 30 + (pose.side == ownSide ? 0.0f : 1.0f);
        float cost = turns * kTurnCost;
        for (const Rect& box : boxesOf(pose))
            cost += costOf(box, covers, true) + kWordWeight * kWholeCost * outside(box, window) / kHandArea;
        return cost;
    };
    HandPose best = handPose_;
    float least = costOfPose(handPose_) * steadiness(point);
    for (const float side : {ownSide, -ownSide}) {
        for (const float turn : kHandTurns) {
            const HandPose pose{side, form_.turn + turn};
            const float cost = costOfPose(pose);
            if (cost >= least) continue;
            least = cost;
            best = pose;
        }
    }
    handPose_ = best;
    hand_->setScaleX(best.side);
    hand_->setRotation(best.turn);
    handBoxes_ = boxesOf(best);
}

void GuideLayer::placeBubble(Vec2 point, const std::vector<Cover>& covers, const Rect& hole, const Rect& window) {
    const GuideForm::Bubble& look = form_.bubble;
    const bool hasTailBelow = look.tail == GuideForm::Bubble::Tail::Below;
    const Vec2 size{std::abs(bubble_->getScaleX()), std::abs(bubble_->getScaleY())};
    const auto scaleFor = [&](Vec2 mirror) {
        return Vec2{size.x * std::copysign(1.0f, look.scale.x) * mirror.x,
                    size.y * std::copysign(1.0f, look.scale.y) * mirror.y};
    };
    const Size picture = bubble_->getContentSize();
    const Rect ownBox{{-picture.width * size.x / 2, -picture.height * size.y / 2},
                      {picture.width * size.x, picture.height * size.y}};
    const Vec2 tailTip = hasTailBelow ? kTailBelowTip : kTailBesideTip;
    const BubbleShape& shape = hasTailBelow ? kBelowShape : kBesideShape;
    // Its body and its tail beyond the body, about `middle`.
    const auto partsOf = [&](Vec2 mirror, Vec2 middle) {
        const Vec2 scale = scaleFor(mirror);
        return std::array{moved(scaled(shape.body, scale), middle), moved(scaled(shape.tail, scale), middle)};
    };
    // Where the bubble would lie, in the layer's coordinates; empty where its body or tail would leave the window.
    const auto boxOf = [&](const BubblePlace& place) -> std::optional<Rect> {
        const Rect box = moved(ownBox, point + place.offset);
        if (place.isShifted) return moved(box, shiftInto(window, box));
        for (const Rect& part : partsOf(place.mirror, box.center()))
            if (!liesIn(part, window)) return std::nullopt;
        return box;
    };
    const auto tipOf = [&](Vec2 mirror, Vec2 inPicture) {
        const Vec2 scale = scaleFor(mirror);
        return Vec2{inPicture.x * scale.x, inPicture.y * scale.y};
    };
    const auto costOfPlace = [&](const BubblePlace& place) {
        const std::optional<Rect> box = boxOf(place);
        if (!box) return std::numeric_limits<float>::infinity();
        // A tail that ends away from the hole, or points past it, would speak of something else.
        const Vec2 middle = box->center();
        const Vec2 tip = tipOf(place.mirror, tailTip);
        const std::optional<Vec2> aim = pointedAt(hole, middle + tipOf(place.mirror, shape.tailRoot), middle + tip);
        if (!aim) return std::numeric_limits<float>::infinity();
        // Nor may its body hide any of what it points at.
        const std::array parts = partsOf(place.mirror, middle);
        if (overlap(parts.front(), hole) > 0) return std::numeric_limits<float>::infinity();
        float cost = kMoveWeight * (middle - point).distance(look.offset) + kTipWeight * distanceTo(hole, middle + tip);
        // A word or small button that lies between the tail's tip and the hole is what the tail seems to mean, and the
        // more so one that the tip ends on.
        for (const Cover& cover : covers) {
            if (!isCut(cover, false) || cover.isOfTarget) continue;
            if (cover.box.contains(middle + tip)) {
                cost += kTailShare * kMisreadCost;
            } else if (entryInto(cover.box, middle + tip, *aim - middle - tip) <= 1) {
                cost += kMisreadCost;
            }
        }
        for (const Rect& part : parts) {
            const Rect aired = grown(part, kBubbleMargin);
            // A tail that lies on something seems to point at it.
            const float share = &part == &parts.back() ? kTailShare : 1;
            cost += share * costOf(aired, covers) +
                    kHoleWeight * kWholeCost * overlap(aired, hole) / std::clamp(area(hole), 1.0f, kWordArea);
            for (const Rect& hand : handBoxes_) cost += kHandWeight * kWholeCost * overlap(aired, hand) / kHandArea;
        }
        return cost;
    };

    BubblePlace best = bubblePlace_;
    float least = costOfPlace(bubblePlace_) * steadiness(point);
    restingPoint_ = point;
    const auto consider = [&](const BubblePlace& place) {
        const float cost = costOfPlace(place);
        if (cost >= least) return;
        least = cost;
        best = place;
    };
    for (const Vec2 mirror : kMirrors) {
        // The bubble's own place, mirrored, or moved a little along or away from the target.
        for (const Vec2 nudge : kBubbleNudges) {
            consider({mirror,
                      {look.offset.x * mirror.x + nudge.x,
                       (look.offset.y + std::copysign(nudge.y, look.offset.y)) * mirror.y}});
        }
        // With its tail's tip anywhere near the hole.
        const Vec2 tip = tipOf(mirror, tailTip);
        for (float x = hole.minX() - kTipReach; x <= hole.maxX() + kTipReach; x += kTipStep)
            for (float y = hole.minY() - kTipReach; y <= hole.maxY() + kTipReach; y += kTipStep)
                consider({mirror, Vec2{x, y} - tip - point, false});
    }
    bubblePlace_ = best;
    const Vec2 scale = scaleFor(best.mirror);
    bubble_->setScale(scale.x, scale.y);
    const Rect box = boxOf(best).value_or(moved(ownBox, point + best.offset));
    speech_->setPosition(box.center());
    text_->setPosition({look.textOffset.x * best.mirror.x, look.textOffset.y * best.mirror.y});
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
