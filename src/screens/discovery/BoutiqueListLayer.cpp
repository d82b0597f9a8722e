/*
 * Passes its stories to StoryListLayer under the featured title; opened through the registry, it
 * starts with an empty list.
 */
#include "screens/discovery/BoutiqueListLayer.h"

#include "model/Text.h"
#include "ui/Layers.h"
#include "ui/ScreenRegistry.h"

BoutiqueListLayer::BoutiqueListLayer(const std::vector<StoryInfo>& stories)
    : StoryListLayer(stories, {}, false, Text::featuredTitle) {}

REGISTER_SCREEN(BoutiqueListLayer, {.open = [] { showLayer(BoutiqueListLayer::create({})); }});
