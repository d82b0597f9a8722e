// The editor inside the book.
#include "engine/files/Files.h"
#include "items/StoryPages.h"
#include "model/LocalFileLayout.h"
#include "screens/editor/GameLayer.h"
#include "screens/editor/UiLayer.h"
#include "screens/playback/ReplayLayer.h"
#include "screens/reading/ReadLayer.h"
#include "ui/DownloadLayer.h"
#include "ui/HostServices.h"
#include "ui/Kit.h"

void ReplayLayer::modifyStoryCallback() {
    // A reading is recorded anew in the reader, which finds its book itself.
    if (chosen_.type == StoryType::ReadAloud) {
        if (auto* reader = ReadLayer::createModify(chosen_)) showLayer(reader);
        return;
    }
    begin(PendingAction::Edit);
    const std::string book = Global::imageBookFolderOf(chosen_.imageBookInfo);
    // Without its book the canvas would lose every item at the next save.
    if (chosen_.type != StoryType::PictureBook || Files::exists(LocalFileLayout::bookDatabase(book)))
        return openEditor();
    if (Global::isWifi()) return sureDownloadImageBook();
    Global::getTip(TipKind::DownloadWithoutWifi);
}

void ReplayLayer::sureDownloadImageBook() {
    // A player above the book asks the same question.
    if (pendingAction_ != PendingAction::Edit) return;
    DownloadLayer::showForBook(Global::imageBookFolderOf(pendingStory_.imageBookInfo));
}

void ReplayLayer::downloadImageBookResult(bool ok) {
    if (ok)
        openEditor();
    else
        finish(PendingAction::Edit);
}

void ReplayLayer::openEditor() {
    if (!finish(PendingAction::Edit)) return;
    const std::string& id = pendingStory_.storyId;
    auto* canvas =
        pendingStory_.type == StoryType::PictureBook ? GameLayer::createImageBook(id) : GameLayer::create(id);
    if (!canvas) return;
    // Hidden, the book takes no taps, and this layer goes on keeping them from the hub.
    panel_->setVisible(false);
    editorHolder_->addChild(canvas, 0, ChildTag::ReplayGame);
    editorHolder_->addChild(UiLayer::create(false), 1, ChildTag::ReplayUi);
}

void ReplayLayer::modifyStory(const StoryInfo& story) {
    closeEditor();
    for (StoryInfo& entry : ownStories_)
        if (entry.storyId == story.storyId) entry = story;
    refresh();
}

void ReplayLayer::closeEditor() {
    editorHolder_->removeAllChildren();
    editorHolder_->setPosition({});
    panel_->setVisible(true);
}
