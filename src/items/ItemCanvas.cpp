/*
 * Looks the layers up afresh at each call, caching nothing.
 */
#include "items/ItemCanvas.h"

#include "ui/Layers.h"

bool isEditingContext() {
    return findSceneLayer<ItemCanvas>(ChildTag::Game) || findLayer(ScreenTag::Replay);
}
