#include "items/ItemCanvas.h"

#include "ui/Layers.h"

bool isEditingContext() {
    return findLayer<ItemCanvas>(ChildTag::Game) || findLayer(LayerTag::Replay);
}
