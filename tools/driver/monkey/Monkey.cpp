#include "driver/monkey/Monkey.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <iostream>

#include "app/StoryApp.h"
#include "driver/Command.h"
#include "driver/Finder.h"
#include "driver/Runner.h"
#include "engine/input/Input.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TableView.h"
#include "items/Item.h"
#include "model/Text.h"
#include "ui/Hub.h"
#include "ui/Layers.h"
#include "ui/WaitLayer.h"

namespace {

constexpr float kBusyPatienceSeconds = 30;
constexpr float kOverlayLifeSeconds = 241;

constexpr const char* kTexts[] = {
    "Moon",        "3",
    "小猫 🐈",      "a,b/c\t|| ",
    "'\"%s&=<..>", "-1",
    "99999999999", "Once upon a time there was a very, very long story that never wanted to end at all"};

bool isScreen(const Node& node) {
    const auto name = Finder::className(node);
    const bool isGeneric = name == "Layer" || name == "Scene" || name == "LayerColor";
    return dynamic_cast<const Layer*>(&node) && !isGeneric;
}

// A picture that a part of a screen with touches of its own shows as its button, such as the hub's round menu button.
bool isPictureOfOwnTouches(const Node& node) {
    const Node* parent = node.getParent();
    return dynamic_cast<const Sprite*>(&node) && parent && !isScreen(*parent) &&
           std::ranges::any_of(parent->getTouchListeners(), [](const auto& listener) { return listener->isEnabled; });
}

bool canBeTapped(const Node& node) {
    if (const auto* button = dynamic_cast<const MenuItem*>(&node)) {
        const auto* menu = node.getAncestor<Menu>();
        return button->isEnabled() && menu && menu->isEnabled() && menu->isActive();
    }
    return node.isActive() && (dynamic_cast<const EditBox*>(&node) || dynamic_cast<const Slider*>(&node) ||
                               dynamic_cast<const TableViewCell*>(&node) || dynamic_cast<const Item*>(&node) ||
                               isPictureOfOwnTouches(node));
}

const Node* screenOf(const Node* node) {
    while (node->getParent() && !isScreen(*node)) node = node->getParent();
    return node;
}

// A dialog does, and the editor's canvas; the editor's overlay of buttons leaves the canvas below it to the finger.
bool keepsTouchesFromBelow(const Node& screen) {
    return std::ranges::any_of(screen.getTouchListeners(),
                               [](const auto& listener) { return listener->swallows && listener->isEnabled; });
}

// The screens that show what lies in front, from the screen of the topmost of `nodes` down to the first that keeps
// touches from those below it.
std::set<const Node*> frontScreens(const std::vector<Node*>& nodes) {
    std::set<const Node*> front;
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        const Node* screen = screenOf(*node);
        if (!front.insert(screen).second) continue;
        if (keepsTouchesFromBelow(*screen)) break;
    }
    return front;
}

std::string firstDescription(const Node& node) {
    auto text = node.describe();
    for (const Node* child : node.getChildren())
        if (text.empty()) text = firstDescription(*child);
    return text;
}

// The first words that a screen shows, such as a dialog's question.
std::string firstWords(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->getString().empty())
        return label->getString();
    for (const Node* child : node.getChildren())
        if (auto words = firstWords(*child); !words.empty()) return words;
    return {};
}

std::string topScreenName() {
    std::string name;
    for (const Node* node : Finder::shownNodes())
        if (isScreen(*node) && !node->hasTag(ScreenTag::Wait)) name = Finder::className(*node);
    return name;
}

std::vector<Node*> tappableNodes() {
    auto nodes = Finder::shownNodes();
    std::erase_if(nodes, [](const Node* node) { return !canBeTapped(*node) || !Finder::isInSight(*node); });
    return nodes;
}

// The lists in front that a finger can move.
std::vector<const ScrollView*> listsInFront() {
    const auto tappable = tappableNodes();
    const auto front = tappable.empty() ? std::set<const Node*>{} : frontScreens(tappable);
    const auto isMovable = [&front](const ScrollView& list) {
        return list.isActive() && list.isEnabled() && Finder::isInSight(list) &&
               (front.empty() || front.contains(screenOf(&list)));
    };
    std::vector<const ScrollView*> lists;
    for (const Node* node : Finder::shownNodes())
        if (const auto* list = dynamic_cast<const ScrollView*>(node); list && isMovable(*list)) lists.push_back(list);
    return lists;
}

// The screens that the moves touch, from the topmost down to the first that keeps touches from those below it: all but
// the hub, and the busy overlay, which goes by itself. Without the hub, the scene is in front where no screen is.
std::vector<Node*> screensInFront() {
    std::vector<Node*> front;
    const auto nodes = Finder::shownNodes();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (!isScreen(**node) || (*node)->hasTag(ScreenTag::Wait)) continue;
        if (!dynamic_cast<const Hub*>(*node)) front.push_back(*node);
        if (keepsTouchesFromBelow(**node)) break;
    }
    if (front.empty() && !findHub() && runningScene()) front.push_back(runningScene());
    return front;
}

bool isOpen(const Node* screen) {
    return screen && (screen->getParent() || screen == runningScene());
}

// It leaves only the choice between updating and quitting, in front of everything.
bool isNewerAppOffered() {
    return topScreenName() == "NoticeLayer" && !Finder::find(fmt::format("<NoticeLayer> > {}", Text::quit)).empty();
}

void monkey(Call& call) {
    Monkey player(call.session, static_cast<unsigned>(call.number()));
    player.play(static_cast<int>(call.number()));
    std::cout << player.report();
}

const Commands kCommands{{"monkey", monkey}};

}  // namespace

Monkey::Monkey(Session& session, unsigned seed) : session_(session), server_(session, seed), random_(seed) {}

void Monkey::play(int moves) {
    // The screens of the start are reached too, even if the first move leaves them.
    noteScreens();
    for (int done = 0; done < moves; ++done) {
        move();
        waitOutBusyOverlay();
        leaveIfStuck();
        checkAssets(done);
        if (isNewerAppOffered()) {
            checkNewerAppOffer();
            endedOnOffer_ = done + 1;
            return;
        }
    }
}

// Until the server has troubled a reply, every asset that the app asks for has to be there. A garbled reply can name a
// picture that does not exist, and the app may keep such a name and show it many moves later, so after the first
// troubled reply what is missing goes into the report instead, to be read there.
void Monkey::checkAssets(int move) {
    const auto missing = session_.takeMissingAssets();
    if (missing.empty()) return;
    if (server_.troubleCount() == 0) fail("move {}: {}", move, fmt::join(missing, ", "));
    missingAfterTrouble_.insert(missing.begin(), missing.end());
}

std::string Monkey::report() {
    auto text = fmt::format(
        "screens reached: {}\nscreens not reached: {}\nreplies troubled: {}\nbusy overlays that only went by their "
        "time-out: {}\n",
        fmt::join(screens_.seen(), " "), fmt::join(screens_.unseen(), " "), server_.troubleCount(), overlayTimeouts_);
    if (!missingAfterTrouble_.empty())
        text += fmt::format("missing after a troubled reply: {}\n", fmt::join(missingAfterTrouble_, ", "));
    if (endedOnOffer_)
        text += fmt::format("ended after {} moves on the offer of a newer app, whose buttons work\n", *endedOnOffer_);
    return text;
}

// No input leaves the offer, so meeting it ends the run. Its buttons have to work: the update downloads and is handed
// to the device, its dialog closes back to the offer, and quitting ends the app.
void Monkey::checkNewerAppOffer() {
    server_.setBehaving(true);
    const bool hadEnded = Director::getInstance()->hasEnded();
    const std::string lines[] = {
        fmt::format("tap \"<NoticeLayer> > {}\"", Text::updateNow),
        fmt::format("expect \"<UpgradeLayer> > {}\"", Text::downloadStatusDone),
        "tap \"<Sheet> > OK\"",
        "gone \"<Sheet>\"",
        "tap \"<UpgradeLayer> > close01.png\"",
        "gone \"<UpgradeLayer>\"",
        fmt::format("tap \"<NoticeLayer> > {}\"", Text::quit),
    };
    Variables variables;
    for (const auto& line : lines) {
        runLine(session_, variables,
                {.place = "the offer of a newer app", .source = line, .words = splitLine(line, "")});
        noteScreens();
    }
    // An app that a back key had already ended can't tell.
    if (!hadEnded && !Director::getInstance()->hasEnded()) fail("quitting on the offer of a newer app ends nothing");
}

void Monkey::move() {
    struct Move {
        int weight;
        void (Monkey::*make)();
    };
    static constexpr Move kMoves[] = {
        {54, &Monkey::tap},           {8, &Monkey::doubleTap},  {2, &Monkey::hold},  {12, &Monkey::drag},
        {6, &Monkey::swipe},          {2, &Monkey::twoFingers}, {3, &Monkey::wheel}, {2, &Monkey::pressBack},
        {1, &Monkey::leaveAndReturn}, {10, &Monkey::dawdle},
    };
    learnWayOut();
    if (Input::getTextFocus() && draw(4) > 0) type();
    int lot = draw(100);
    const Move* chosen = kMoves;
    while ((lot -= chosen->weight) >= 0) ++chosen;
    (this->*chosen->make)();
    // Often too short for a panel to have slid in.
    session_.wait(draw(20) * kStepSeconds);
    noteScreens();
}

Vec2 Monkey::target(bool ratherItems) {
    auto nodes = tappableNodes();
    if (nodes.empty() || draw(10) == 0) return anywhere();
    // Things that look alike each have a count of their own: the pens of a page that share one picture, and the OK of
    // one question and that of another. A thing is known by its screen and the first words that the screen shows, what
    // the thing shows, and its place among the things of its screen that show the same.
    std::map<const Node*, std::string> names;
    std::map<const Node*, std::string> screenNames;
    std::map<std::string, int> lookAlikes;
    for (const Node* node : nodes) {
        const Node* screen = screenOf(node);
        auto& screenName = screenNames[screen];
        if (screenName.empty()) screenName = fmt::format("{} \"{}\"", Finder::className(*screen), firstWords(*screen));
        auto name = screenName + ' ' + firstDescription(*node);
        names[node] = fmt::format("{} #{}", name, lookAlikes[name]++);
    }
    if (draw(4) > 0) {
        const auto front = frontScreens(nodes);
        std::erase_if(nodes, [&front](const Node* node) { return !front.contains(screenOf(node)); });
    }
    const auto isItem = [](const Node* node) { return dynamic_cast<const Item*>(node) != nullptr; };
    if (ratherItems && draw(4) > 0 && std::ranges::any_of(nodes, isItem)) std::erase_if(nodes, std::not_fn(isItem));
    // A child whom a screen has long kept in front looks for a way back, such as a button that has closed a screen
    // before.
    const auto isWayOut = [this](const Node* node) { return waysOut_.contains(firstDescription(*node)); };
    if (longestStay_ >= kMovesToLeave && draw(2) == 0 && std::ranges::any_of(nodes, isWayOut))
        std::erase_if(nodes, std::not_fn(isWayOut));
    const auto countOf = [this, &names](const Node* node) -> int& { return tapCounts_[names.at(node)]; };
    const Node* first = nodes[draw(nodes.size())];
    const Node* second = nodes[draw(nodes.size())];
    const Node* chosen = countOf(first) <= countOf(second) ? first : second;
    ++countOf(chosen);
    recentlyTouched_.push_back({.screen = const_cast<Node*>(screenOf(chosen)), .thing = firstDescription(*chosen)});
    const auto* item = dynamic_cast<const Item*>(chosen);
    return (item ? item->getBoundingBox() : chosen->getWorldBox()).center();
}

void Monkey::tap() {
    session_.tap(target());
}

void Monkey::learnWayOut() {
    constexpr std::size_t kRemembered = 8;
    std::erase_if(recentlyTouched_, [this](const Touched& touched) {
        const Node* screen = touched.screen.get();
        const bool isGone = !screen || !screen->getParent();
        if (isGone && !touched.thing.empty()) waysOut_.insert(touched.thing);
        return isGone;
    });
    if (recentlyTouched_.size() > kRemembered)
        recentlyTouched_.erase(recentlyTouched_.begin(), recentlyTouched_.end() - kRemembered);
}

// Mostly on a thing of a page: two short presses, mostly quick enough to count as a double tap, and now and then too
// slow, as a child's can be.
void Monkey::doubleTap() {
    const Vec2 point = target(true);
    const bool isQuick = draw(4) > 0;
    session_.drag(point, point, static_cast<float>(2 + draw(isQuick ? 5 : 10)) * kStepSeconds);
    session_.wait(static_cast<float>(1 + draw(isQuick ? 7 : 24)) * kStepSeconds);
    session_.drag(point, point, static_cast<float>(2 + draw(10)) * kStepSeconds);
}

void Monkey::hold() {
    const Vec2 point = target();
    session_.drag(point, point, 1.7f);
}

// Mostly a thing of a page: out of the bag, or about the page.
void Monkey::drag() {
    const Vec2 from = target(true);
    session_.drag(from, anywhere(), (2 + draw(20)) * kStepSeconds);
}

// Mostly along a list, as a finger browses it; else along one axis, as a finger turns a page.
void Monkey::swipe() {
    const auto lists = listsInFront();
    const ScrollView* list = lists.empty() || draw(4) == 0 ? nullptr : lists[draw(lists.size())];
    Rect area{{}, kWinSize};
    bool isVertical = draw(2) == 0;
    if (list) {
        const Rect box = list->getWorldBox();
        const Vec2 low{std::max(box.minX(), 0.f), std::max(box.minY(), 0.f)};
        const Vec2 high{std::min(box.maxX(), kWinSize.width), std::min(box.maxY(), kWinSize.height)};
        area = {low, {std::max(high.x - low.x, 1.f), std::max(high.y - low.y, 1.f)}};
        if (list->getDirection() != ScrollView::Direction::Both)
            isVertical = list->getDirection() == ScrollView::Direction::Vertical;
    }
    const auto within = [&area](Vec2 point) {
        return Vec2{std::clamp(point.x, area.minX(), area.maxX() - 1),
                    std::clamp(point.y, area.minY(), area.maxY() - 1)};
    };
    const Vec2 from = list ? within(area.origin + Vec2{draw(static_cast<int>(area.size.width)),
                                                       draw(static_cast<int>(area.size.height))})
                           : target();
    const auto length = static_cast<float>((100 + draw(500)) * (draw(2) == 0 ? 1 : -1));
    session_.drag(from, within(from + (isVertical ? Vec2{0, length} : Vec2{length, 0})), (6 + draw(20)) * kStepSeconds);
}

void Monkey::twoFingers() {
    const Vec2 held = target();
    Input::touchBegan(1, held);
    draw(2) == 0 ? tap() : drag();
    Input::touchEnded(1, held);
}

void Monkey::wheel() {
    const Vec2 point = target();
    Input::wheel(point, static_cast<float>(draw(9) - 4));
}

void Monkey::type() {
    Input::textTyped(kTexts[draw(std::size(kTexts))]);
    const Key key = draw(2) == 0 ? Key::Enter : Key::Backspace;
    Input::keyPressed(key);
    Input::keyReleased(key);
}

void Monkey::pressBack() {
    Input::keyPressed(Key::Back);
    Input::keyReleased(Key::Back);
}

void Monkey::leaveAndReturn() {
    session_.app().enterBackground();
    dawdle();
    session_.app().enterForeground();
}

void Monkey::dawdle() {
    session_.wait(static_cast<float>(draw(30)) / 10);
}

void Monkey::noteScreens() {
    screens_.look();
}

void Monkey::waitOutBusyOverlay() {
    const Weak<Node> overlay = findLayer<WaitLayer>();
    // The device's own sheets lie above the overlay, and wait for an answer.
    const auto isFree = [&] { return !overlay || !Director::getInstance()->getOverlay()->getChildren().empty(); };
    if (draw(4) > 0 || session_.waitUntil(isFree, kBusyPatienceSeconds) || !overlay->isActive()) return;
    ++overlayTimeouts_[topScreenName()];
    session_.waitUntil(isFree, kOverlayLifeSeconds);
}

// Only the moves made while a screen is in front count towards its stay: those spent in the screens that it opened
// above it do not, so a screen that mostly opens others, such as the calendar, is not taken for a trap.
void Monkey::leaveIfStuck() {
    std::erase_if(stays_, [](const Stay& stay) { return !isOpen(stay.screen.get()); });
    for (Node* screen : screensInFront()) {
        auto stay = std::ranges::find_if(stays_, [screen](const Stay& kept) { return kept.screen.get() == screen; });
        if (stay == stays_.end()) stay = stays_.insert(stays_.end(), {.screen = screen});
        if (++stay->moves == 2 * kMovesToLeave)
            fail("no input leaves {}, {} moves in front; on top is {}\n{}", Finder::className(*screen), stay->moves,
                 topScreenName(), Finder::tree());
    }
    // A sound server for the second half of the stay, until the screen has gone.
    int longest = 0;
    for (const Stay& stay : stays_) longest = std::max(longest, stay.moves);
    if ((longest >= kMovesToLeave) != (longestStay_ >= kMovesToLeave)) server_.setBehaving(longest >= kMovesToLeave);
    longestStay_ = longest;
}
