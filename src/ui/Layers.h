// Screens are children of the running scene, and find each other there by tag and class.
#pragma once

#include "engine/scene/Scene.h"
#include "model/LayerTag.h"

// Null when that screen is not open.
template <class T = Node>
T* findLayer(LayerTag tag) {
    return runningScene() ? runningScene()->getChildByTag<T>(tag) : nullptr;
}

// The running scene when it is of that class, else null.
template <class T>
T* findScene() {
    return dynamic_cast<T*>(runningScene());
}

// Adds the layer to the running scene and hands it back. The z-order is the tag's number unless one is given.
template <class T>
T* showLayer(T* layer, LayerTag tag, ZOrder z) {
    if (runningScene()) runningScene()->addChild(layer, z, tag);
    return layer;
}

template <class T>
T* showLayer(T* layer, LayerTag tag) {
    return showLayer(layer, tag, tag);
}

// At once, without a slide.
inline void removeLayer(LayerTag tag) {
    if (Node* layer = findLayer(tag)) layer->removeFromParent();
}
