// Receivers for the replies that a scene waits for.
#pragma once

#include "screens/playback/ReplayLayer.h"
#include "screens/startup/SynchroDataScene.h"
#include "ui/Layers.h"

// Hands its arguments to a method of the running scene, when that is of the class.
template <class SceneClass, auto method>
inline constexpr auto toScene = [](const auto&... values) {
    if (auto* scene = findScene<SceneClass>()) (scene->*method)(values...);
};

// The same for the screen of that class, when that is open.
template <class Screen, auto method>
inline constexpr auto toLayer = [](const auto&... values) {
    if (auto* screen = findLayer<Screen>()) (screen->*method)(values...);
};

template <auto method>
inline constexpr auto toBook = toLayer<ReplayLayer, method>;

// For a reply that goes to each of several screens.
template <const auto&... receivers>
inline constexpr auto toEach = [](const auto&... values) { (receivers(values...), ...); };

template <auto method>
inline constexpr auto toSynchro = toScene<SynchroDataScene, method>;

// The synchronisation counts a failure, or a download, as one more reply.
inline constexpr auto countForSynchro = toSynchro<&SynchroDataScene::countReply>;
