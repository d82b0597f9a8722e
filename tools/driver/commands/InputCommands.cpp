// What the user does.
#include <cmath>
#include <utility>

#include "app/StoryApp.h"
#include "driver/Command.h"
#include "driver/Finder.h"
#include "engine/input/Input.h"
#include "engine/widgets/ScrollView.h"
#include "model/Clock.h"

namespace {

constexpr float kDragSeconds = 0.5f;
// A child's swipe along a list: two fifths of its length in a fifth of a second, which flings it on.
constexpr float kSwipePart = 0.4f;
constexpr float kSwipeSeconds = 0.2f;
constexpr float kRestSeconds = 5;
constexpr int kMostSwipes = 200;

void drag(Call& call) {
    const Vec2 from = call.point();
    const Vec2 to = call.point();
    call.session.drag(from, to, call.hasMore() ? call.number() : kDragSeconds);
}

// The topmost list that shows `point`.
ScrollView* listAt(Vec2 point) {
    ScrollView* list = nullptr;
    for (Node* node : Finder::shownNodes()) {
        if (auto* view = dynamic_cast<ScrollView*>(node);
            view && view->containsWorldPoint(point) && ScrollView::isInViewOfAncestors(view, point))
            list = view;
    }
    return list;
}

// Steps until the list has stopped within its ends, with no finger on it.
void waitForRest(Session& session, const Weak<ScrollView>& list) {
    // Not a place, so that the first look never finds it still.
    Vec2 last{NAN, NAN};
    session.waitUntil(
        [&] {
            const ScrollView* view = list.get();
            if (!view) return true;
            const Vec2 offset = view->getContentOffset();
            const Vec2 low = view->minContainerOffset();
            const Vec2 high = view->maxContainerOffset();
            const bool isWithin = offset.x >= low.x && offset.x <= high.x && offset.y >= low.y && offset.y <= high.y;
            return std::exchange(last, offset) == offset && isWithin;
        },
        kRestSeconds);
}

// Whether the list shows its last rows, or its first.
bool isAtEnd(const ScrollView& list, bool isLast) {
    const Vec2 offset = list.getContentOffset();
    if (list.getDirection() == ScrollView::Direction::Horizontal)
        return isLast ? offset.x <= list.minContainerOffset().x + 1 : offset.x >= list.maxContainerOffset().x - 1;
    return isLast ? offset.y >= list.maxContainerOffset().y - 1 : offset.y <= list.minContainerOffset().y + 1;
}

// Swipes the list at PLACE to its end (the last rows, below or on the right) or to its start, a swipe at a time with
// the fling that follows it, until a swipe moves it no more.
void swipeTo(Call& call) {
    const Vec2 point = call.point();
    const std::string end = call.text();
    if (end != "end" && end != "start") fail("a list is swiped to its end or to its start");
    const Weak<ScrollView> list = listAt(point);
    if (!list.get()) fail("there is no list there");
    const bool isAcross = list.get()->getDirection() == ScrollView::Direction::Horizontal;
    const float length = kSwipePart * (isAcross ? list.get()->getWidth() : list.get()->getHeight());
    // The finger moves up, or to the left, towards the end.
    const Vec2 towardsEnd = isAcross ? Vec2{-length, 0} : Vec2{0, length};
    const Vec2 move = end == "end" ? towardsEnd : -towardsEnd;
    for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
        const Vec2 before = list.get()->getContentOffset();
        call.session.drag(point - move / 2, point + move / 2, kSwipeSeconds);
        if (!list.get()) fail("the list went while it was swiped");
        waitForRest(call.session, list);
        if (!list.get()) fail("the list went while it was swiped");
        const Vec2 moved = list.get()->getContentOffset() - before;
        if (std::abs(moved.x) >= 1 || std::abs(moved.y) >= 1) continue;
        if (!isAtEnd(*list.get(), end == "end")) fail("the list does not move, short of its {}", end);
        return;
    }
    fail("the list still moves after {} swipes", kMostSwipes);
}

void doubleTap(Call& call) {
    const Vec2 point = call.point();
    call.session.tap(point);
    call.session.tap(point);
}

void hold(Call& call) {
    const Vec2 point = call.point();
    Input::touchBegan(0, point);
    call.session.wait(call.number());
    Input::touchEnded(0, point);
    call.session.step();
}

void finger(Call& call) {
    static const std::map<std::string, void (*)(int, Vec2)> kMoves{
        {"down", Input::touchBegan}, {"move", Input::touchMoved}, {"up", Input::touchEnded}};
    const int id = static_cast<int>(call.number());
    const auto move = kMoves.find(call.text());
    if (move == kMoves.end()) fail("a finger goes down, moves or goes up");
    move->second(id, call.point());
    call.session.step();
}

void wheel(Call& call) {
    const Vec2 point = call.point();
    Input::wheel(point, call.number());
    call.session.step();
}

void type(Call& call) {
    if (!Input::getTextFocus()) fail("nothing takes text");
    Input::textTyped(call.text());
    call.session.step();
}

void key(Call& call) {
    static const std::map<std::string, Key> kKeys{
        {"back", Key::Back}, {"backspace", Key::Backspace}, {"enter", Key::Enter}};
    const auto found = kKeys.find(call.text());
    if (found == kKeys.end()) fail("there is no such key");
    for (int times = call.hasMore() ? static_cast<int>(call.number()) : 1; times > 0; --times) {
        Input::keyPressed(found->second);
        Input::keyReleased(found->second);
    }
    call.session.step();
}

const Commands kCommands{
    {"launch", [](Call& call) { call.session.launch(); }},
    {"stage", [](Call& call) { call.session.stage(); }},
    {"background", [](Call& call) { call.session.app().enterBackground(); }},
    {"foreground", [](Call& call) { call.session.app().enterForeground(); }},
    {"wait", [](Call& call) { call.session.wait(call.number()); }},
    {"skip-days", [](Call& call) { Clock::shift(std::chrono::days(static_cast<int>(call.number()))); }},
    {"tap", [](Call& call) { call.session.tap(call.point()); }},
    {"double-tap", doubleTap},
    {"hold", hold},
    {"drag", drag},
    {"swipe-to", swipeTo},
    {"finger", finger},
    {"wheel", wheel},
    {"type", type},
    {"key", key},
};

}  // namespace
