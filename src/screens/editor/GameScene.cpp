/*
 * Puts the editor's scene together from a canvas and the overlay, which is told whether the story
 * is new. The creators build the canvas first and make no scene if that gives null, so callers
 * have to expect null. New stories bring their items along, while a saved one is looked up by its
 * id.
 */
#include "screens/editor/GameScene.h"

#include "model/Random.h"
#include "screens/editor/GameLayer.h"
#include "screens/editor/ToolMenu.h"
#include "screens/editor/UiLayer.h"
#include "storage/MySqlite.h"
#include "ui/GuideLayer.h"
#include "ui/Layers.h"
#include "ui/ScreenRegistry.h"

// The meadow with all of its things in the bag.
REGISTER_SCREEN(GameScene, {.open =
                                [] {
                                    constexpr int kMeadow = 1;
                                    const auto items = MySqlite::catalogue()->getItemInfoByStoryBgId(kMeadow);
                                    Director::getInstance()->replaceScene(GameScene::create(kMeadow, 1, items));
                                },
                            .kind = ScreenEntry::Kind::Scene});

GameScene::GameScene(GameLayer* canvas, bool isNewStory) {
    // Both children share z-order 0, and the overlay is added second.
    addChild(canvas, 0, ChildTag::Game);
    addChild(UiLayer::create(isNewStory), 0, ChildTag::Ui);
}

GameScene* GameScene::create(int storyBgId, int pageNum, std::vector<Record::ItemInfo> items) {
    Global::setSrand();
    auto* canvas = GameLayer::create(storyBgId, pageNum, std::move(items));
    if (!canvas) return nullptr;
    auto* scene = new GameScene(canvas, true);
    // Among the creators this is the one that offers the item bag's guide, which points at a
    // button of the finished canvas.
    offerGuide(scene, GuideId::ItemBag, canvas->getToolMenu()->getItemBagBtn());
    return scene;
}

GameScene* GameScene::createImageBook(int imageBookId, const std::string& folder, std::vector<Record::ItemInfo> items) {
    auto* canvas = GameLayer::createImageBook(imageBookId, folder, std::move(items));
    return canvas ? new GameScene(canvas, true) : nullptr;
}

GameScene* GameScene::create(const std::string& storyId) {
    // The stored type picks the loader, since a picture book takes its pages and items from
    // another source.
    const bool isBook = MySqlite::user()->getStoryInfo(storyId).type == StoryType::PictureBook;
    auto* canvas = isBook ? GameLayer::createImageBook(storyId) : GameLayer::create(storyId);
    return canvas ? new GameScene(canvas, false) : nullptr;
}
