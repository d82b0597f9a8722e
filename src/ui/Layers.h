// Screens are children of the running scene, and find each other there by their class. A screen's class names the tag
// it stands under and its band of z-order:
//
//     class FriendLayer : public PanelLayer {
//     public:
//         static constexpr ScreenTag kTag = ScreenTag::Friend;
//         static constexpr ZBand kZOrder = ZBand::Panel;
//
// and then `showLayer(FriendLayer::create())`, `findLayer<FriendLayer>()`, `hasLayer<FriendLayer>()` and
// `removeLayer<FriendLayer>()`.
#pragma once

#include <concepts>

#include "engine/scene/Scene.h"
#include "model/ScreenTag.h"

// A class that can be looked up on the running scene: a screen, or an interface that one screen implements.
template <class T>
concept Tagged = requires {
    { T::kTag } -> std::convertible_to<ScreenTag>;
};

// A class that can be shown there.
template <class T>
concept Screen = Tagged<T> && requires {
    { T::kZOrder } -> std::convertible_to<ZBand>;
};

// Null when that screen is not open.
template <Tagged T>
T* findLayer() {
    return runningScene() ? runningScene()->getChildByTag<T>(T::kTag) : nullptr;
}

// Whether anything stands in the place of the screen of the class: the screen, or a stand-in for it.
template <Tagged T>
bool hasLayer() {
    return runningScene() && runningScene()->getChildByTag(T::kTag);
}

// One of the running scene's own layers, such as the editor's canvas; null when it has no such layer or it is of
// another class.
template <class T = Node>
T* findSceneLayer(ChildTag tag) {
    return runningScene() ? runningScene()->getChildByTag<T>(tag) : nullptr;
}

// The running scene when it is of that class, else null.
template <class T>
T* findScene() {
    return dynamic_cast<T*>(runningScene());
}

// Adds the layer to the running scene under its class's tag and band, and hands it back.
template <Screen T>
T* showLayer(T* layer) {
    if (runningScene()) runningScene()->addChild(layer, T::kZOrder, T::kTag);
    return layer;
}

// Shows any node in the place of a screen of the class, under its tag and band: a stand-in for it.
template <Screen T, class Standin>
Standin* showAs(Standin* layer) {
    if (runningScene()) runningScene()->addChild(layer, T::kZOrder, T::kTag);
    return layer;
}

// Shows a new screen of the class that needs nothing to be built: what a button that only opens it does.
template <Screen T>
void openLayer() {
    showLayer(T::create());
}

// At once, without a slide: whatever stands in the place of the screen of the class.
template <Tagged T>
void removeLayer() {
    if (Node* layer = runningScene() ? runningScene()->getChildByTag(T::kTag) : nullptr) layer->removeFromParent();
}
