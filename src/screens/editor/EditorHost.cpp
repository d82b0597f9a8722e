#include "screens/editor/EditorHost.h"

#include "screens/editor/GameLayer.h"
#include "screens/editor/GameScene.h"
#include "screens/editor/UiLayer.h"
#include "ui/Layers.h"

namespace {

template <class T>
T* findInHost(LayerTag tagInScene, LayerTag tagInBook) {
    if (const EditorBook* book = findEditorBook()) return book->getEditorHolder()->getChildByTag<T>(tagInBook);
    return findScene<GameScene>() ? findLayer<T>(tagInScene) : nullptr;
}

}  // namespace

EditorBook* findEditorBook() {
    return findLayer<EditorBook>(LayerTag::Replay);
}

GameLayer* findGameLayer() {
    return findInHost<GameLayer>(LayerTag::Game, LayerTag::ReplayGame);
}

UiLayer* findUiLayer() {
    return findInHost<UiLayer>(LayerTag::Ui, LayerTag::ReplayUi);
}
