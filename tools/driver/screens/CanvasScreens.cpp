// The editor, without the way through the choosers.
#include "driver/Command.h"
#include "model/Random.h"
#include "screens/editor/GameLayer.h"
#include "screens/editor/GameScene.h"
#include "storage/MySqlite.h"

namespace {

int wholeNumber(Call& call) {
    return static_cast<int>(call.number());
}

// The app refuses some stories and books with a message of its own, which a script can look for.
void run(GameScene* scene) {
    if (scene) Director::getInstance()->replaceScene(scene);
}

// open editor BACKGROUND PAGES [ITEM ...], with all of the background's items when none is named.
void openEditor(Call& call) {
    const int storyBgId = wholeNumber(call);
    const int pageNum = wholeNumber(call);
    const auto catalogue = MySqlite::catalogue();
    GameLayer::ItemInfoList items;
    while (call.hasMore()) items.push_back(catalogue->getItemInfoById(wholeNumber(call)));
    run(GameScene::create(storyBgId, pageNum, items.empty() ? catalogue->getItemInfoByStoryBgId(storyBgId) : items));
}

// open book-editor ID FOLDER, with an empty bag.
void openBookEditor(Call& call) {
    const int imageBookId = wholeNumber(call);
    run(GameScene::createImageBook(imageBookId, call.text(), {}));
}

// open saved-editor BACKGROUND PAGES "layout" [RESOLUTION] stores a story first.
void openSavedEditor(Call& call) {
    const UserInfo::StoryInfo story{.uid = UserInfo::getInstance()->uid,
                                    .storyId = Ids::createStoryId(),
                                    .storyName = "Saved",
                                    .storyBgId = wholeNumber(call),
                                    .pageNum = wholeNumber(call),
                                    .storyInfo = call.text(),
                                    .type = StoryType::Picture,
                                    .designResolution = call.hasMore() ? wholeNumber(call) : 0};
    if (!MySqlite::user()->insertStoryInfo(story)) fail("the story cannot be stored");
    run(GameScene::create(story.storyId));
}

const Screens kCanvasScreens{
    {"editor", openEditor},
    {"book-editor", openBookEditor},
    {"saved-editor", openSavedEditor},
    {"editor-of", [](Call& call) { run(GameScene::create(call.text())); }},
};

}  // namespace
