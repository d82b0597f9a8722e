// Screens are children of the running scene, and find each other there by their class. A screen's class names the tag
// it stands under and its band of z-order:
//
//     class FriendLayer : public PanelLayer {
//     public:
//         static constexpr ScreenTag kTag = ScreenTag::Friend;
//         static constexpr ZBand kZOrder = ZBand::Panel;
//
// and then `showLayer(FriendLayer::create())`, `findLayer<FriendLayer>()` and `removeLayer<FriendLayer>()`.
#pragma once

#include <concepts>

#include "engine/scene/Scene.h"
#include "model/LayerTag.h"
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

// Whatever stands under the tag: for the few callers that may not include the screen's class.
inline Node* findLayer(ScreenTag tag) {
    return runningScene() ? runningScene()->getChildByTag(tag) : nullptr;
}

// At once, without a slide: for the few callers that may not include the screen's class.
inline void removeLayer(ScreenTag tag) {
    if (Node* layer = findLayer(tag)) layer->removeFromParent();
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

// The forms that name the tag beside the class; they go once every caller names the class alone.
template <class T = Node>
T* findLayer(LayerTag tag) {
    return runningScene() ? runningScene()->getChildByTag<T>(tag) : nullptr;
}

template <class T>
T* showLayer(T* layer, LayerTag tag, ZOrder z) {
    if (runningScene()) runningScene()->addChild(layer, z, tag);
    return layer;
}

template <class T>
T* showLayer(T* layer, LayerTag tag) {
    return showLayer(layer, tag, tag);
}

inline void removeLayer(LayerTag tag) {
    if (Node* layer = findLayer(tag)) layer->removeFromParent();
}
