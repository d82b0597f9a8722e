/*
 * Routes touches, wheel and keys to whoever should have them. A touch is offered from the topmost
 * node down when it begins; those that accept it are kept under its id and get its moves and its
 * end, whatever lies under the finger by then. Keys and typed text go to the focused text target
 * first, and key listeners hear of releases only.
 */
#include "engine/input/Input.h"

#include <map>
#include <set>

#include "engine/scene/Scene.h"

namespace Input {
namespace {

struct Receiver {
    Weak<Node> node;
    TouchListener* listener;

    // `listener` is a bare pointer to what the node holds, so the node is tested before it is
    // followed.
    bool isListening() const { return node && node->isActive() && listener->isEnabled; }
};

struct Finger {
    Touch touch;
    std::vector<Receiver> takers;
};

struct State {
    std::map<int, Finger> fingers;
    std::map<std::string, std::function<void(Key)>> keyListeners;
    std::function<bool(Key)> keyFilter;
    std::set<Key> keysEatenByText;
    TextInputTarget* focus = nullptr;
};

State& state() {
    static auto* instance = new State;
    return *instance;
}

// The reverse of drawing order, provided children are sorted by rising z: with children at -1, 0
// and 2, it visits 2, 0, the node's own listeners, then -1.
void collectTopDown(Node* node, std::vector<Receiver>& receivers) {
    if (!node) return;
    const auto& children = node->getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getLocalZOrder() >= 0; ++child) collectTopDown(*child, receivers);
    for (const auto& listener : node->getTouchListeners()) receivers.push_back({node, listener.get()});
    for (; child != children.rend(); ++child) collectTopDown(*child, receivers);
}

std::vector<Receiver> receiversTopDown() {
    std::vector<Receiver> receivers;
    collectTopDown(Director::getInstance()->getOverlay(), receivers);
    // A scene that is about to be replaced has had its answer.
    if (!Director::getInstance()->isReplacingScene()) collectTopDown(runningScene(), receivers);
    return receivers;
}

void finish(int id, bool isCancelled) {
    // Taken out before any handler runs, so a handler that cancels touches cannot finish this one
    // twice.
    const auto entry = state().fingers.extract(id);
    if (!entry) return;
    for (const auto& taker : entry.mapped().takers) {
        if (!taker.node) continue;
        // A taker that has been disabled since gets `onCancelled` even when the finger was lifted
        // normally.
        const auto handler =
            isCancelled || !taker.isListening() ? taker.listener->onCancelled : taker.listener->onEnded;
        if (handler) handler(entry.mapped().touch);
    }
}

Finger* moveFinger(int id, Vec2 location) {
    const auto found = state().fingers.find(id);
    if (found == state().fingers.end()) return nullptr;
    auto& touch = found->second.touch;
    touch.previous = std::exchange(touch.location, location);
    return &found->second;
}

}  // namespace

void touchBegan(int id, Vec2 location) {
    // An id that begins again without having ended cancels its earlier touch first.
    finish(id, true);
    Finger finger{{id, location, location, location}};
    for (const auto& receiver : receiversTopDown()) {
        if (!receiver.isListening() || !receiver.listener->onBegan || !receiver.listener->onBegan(finger.touch))
            continue;
        finger.takers.push_back(receiver);
        if (receiver.listener->swallows) break;
    }
    state().fingers[id] = std::move(finger);
}

void touchMoved(int id, Vec2 location) {
    const Finger* moved = moveFinger(id, location);
    if (!moved) return;
    // A copy, since a handler may cancel touches and so erase the entry.
    const Finger finger = *moved;
    for (const auto& taker : finger.takers)
        if (taker.isListening() && taker.listener->onMoved) taker.listener->onMoved(finger.touch);
}

void touchEnded(int id, Vec2 location) {
    // Moves first, so that `onEnded` sees where the finger was lifted.
    moveFinger(id, location);
    finish(id, false);
}

void cancelTouches() {
    while (!state().fingers.empty()) finish(state().fingers.begin()->first, true);
}

void wheel(Vec2 location, float notches) {
    for (const auto& receiver : receiversTopDown())
        if (receiver.isListening() && receiver.listener->onWheel && receiver.listener->onWheel(location, notches))
            return;
}

void keyPressed(Key key) {
    if (!state().focus) return;
    // Noted before Back drops the focus, so that the release of that same key doesn't reach the
    // key listeners.
    state().keysEatenByText.insert(key);
    if (key == Key::Back) return setTextFocus(nullptr);
    state().focus->handleKey(key);
}

void keyReleased(Key key) {
    if (state().keysEatenByText.erase(key)) return;
    if (const auto filter = state().keyFilter; filter && filter(key)) return;
    // Goes through a copy, so listeners may add or replace others meanwhile.
    for (const auto& [name, listener] : std::map(state().keyListeners)) listener(key);
}

void addKeyListener(const std::string& name, std::function<void(Key)> onReleased) {
    state().keyListeners[name] = std::move(onReleased);
}

void setKeyFilter(std::function<bool(Key)> filter) {
    state().keyFilter = std::move(filter);
}

void textTyped(const std::string& text) {
    if (state().focus) state().focus->insertText(text);
}

void textComposed(const std::string& text) {
    if (state().focus) state().focus->setComposition(text);
}

void setTextFocus(TextInputTarget* target) {
    // The focus changes before the old target is told, so `getTextFocus` already gives the new one
    // in `onFocusLost`.
    auto* previous = std::exchange(state().focus, target);
    if (previous && previous != target) previous->onFocusLost();
}

TextInputTarget* getTextFocus() {
    return state().focus;
}

// Forgets everything without calling `onCancelled` or `onFocusLost`.
void reset() {
    state() = {};
}

}  // namespace Input
