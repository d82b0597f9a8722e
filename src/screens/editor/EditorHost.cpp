/*
 * Looks the canvas and the overlay up by tag on each call, first in an open book, else in the
 * editor's own scene.
 */
#include "screens/editor/EditorHost.h"

#include "items/ItemCanvas.h"
#include "screens/editor/GameLayer.h"
#include "screens/editor/GameScene.h"
#include "screens/editor/UiLayer.h"
#include "ui/Layers.h"

namespace {

template <class T>
T* findInHost(ChildTag tagInScene, ChildTag tagInBook) {
    // An open book decides alone: the scene behind it is not searched, even when the holder has no
    // such child.
    if (const EditorBook* book = findEditorBook()) return book->getEditorHolder()->getChildByTag<T>(tagInBook);
    return findScene<GameScene>() ? findSceneLayer<T>(tagInScene) : nullptr;
}

}  // namespace

EditorBook* findEditorBook() {
    return findLayer<EditorBook>();
}

GameLayer* findGameLayer() {
    return findInHost<GameLayer>(ChildTag::Game, ChildTag::ReplayGame);
}

UiLayer* findUiLayer() {
    return findInHost<UiLayer>(ChildTag::Ui, ChildTag::ReplayUi);
}

bool isEditingContext() {
    return findSceneLayer<ItemCanvas>(ChildTag::Game) || hasLayer<EditorBook>();
}
