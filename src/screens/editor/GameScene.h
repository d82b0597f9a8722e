// The editor's scene: the canvas, and the overlay above it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "model/records/Catalogue.h"

class GameLayer;

class GameScene : public Scene {
public:
    // A new story on a background of the catalogue. `items` fill the toolbars.
    static GameScene* create(int storyBgId, int pageNum, std::vector<Record::ItemInfo> items);
    // A new story on the pages of a picture book. Null, after a toast that says so, when the book has no pages.
    static GameScene* createImageBook(int imageBookId, const std::string& folder, std::vector<Record::ItemInfo> items);
    // A saved story of either kind. Null, after a toast, when it has no pages.
    static GameScene* create(const std::string& storyId);

private:
    GameScene(GameLayer* canvas, bool isNewStory);
};
