#include "items/ItemCanvas.h"

#include "ui/Layers.h"

bool isEditingContext() {
    return findLayer<ItemCanvas>(LayerTag::Game) || findLayer(LayerTag::Replay);
}
