// What the user does.
#include "app/StoryApp.h"
#include "driver/Command.h"
#include "engine/input/Input.h"
#include "model/Clock.h"

namespace {

constexpr float kDragSeconds = 0.5f;

void drag(Call& call) {
    const Vec2 from = call.point();
    const Vec2 to = call.point();
    call.session.drag(from, to, call.hasMore() ? call.number() : kDragSeconds);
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
    {"finger", finger},
    {"wheel", wheel},
    {"type", type},
    {"key", key},
};

}  // namespace
