// Downloads are stored whether or not a screen still waits for them. A file that did not come, has no usable name or
// could not be written all count alike: as not stored.
#include "items/StoryCover.h"
#include "model/LocalFileLayout.h"
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/editor/choosers/ChooseBgLayer.h"
#include "screens/playback/PlayStory.h"
#include "screens/reading/ChooseReadLayer.h"
#include "screens/shop/ShopLayer.h"
#include "screens/social/FriendLayer.h"
#include "screens/teachers/ExpertTalkLayer.h"
#include "screens/teachers/ParentTalkLayer.h"
#include "storage/MySqlite.h"
#include "ui/Layers.h"

namespace {

using File = std::optional<Download>;

void getWXHeadCallback(const std::string& bytes) {
    const std::string& uid = NetworkUtil::getInstance()->pendingLoginUid();
    if (!uid.empty() && !bytes.empty()) MySqlite::sendHeadDataToServer(uid, bytes);
}

void getHeadCallback(const File& file) {
    if (file) MySqlite::saveOtherUserHead(file->name, file->bytes);
}

void getHeadZipCallback(const std::string& bytes) {
    if (MySqlite::saveHeadZip(LocalFileLayout::kHeadArchive, bytes)) MySqlite::unZip(LocalFileLayout::kHeadArchive);
}

bool storeRecord(const File& file) {
    return file && MySqlite::saveOtherUserRecord(file->name, file->bytes);
}

void countRecord() {
    toLayer<PlayStory, &PlayStory::getRecordResult>();
    countForSynchro();
}

// A chat's voice message is for the chat, also while a story plays above it.
bool isChatVoice(const File& file) {
    return file && file->name.starts_with("chat_");
}

void tellChats() {
    toLayer<ExpertTalkLayer, &ExpertTalkLayer::getRecordResult>();
    toLayer<FriendLayer, &FriendLayer::getRecordResult>();
    toLayer<ParentTalkLayer, &ParentTalkLayer::getRecordResult>();
}

bool storePicture(const File& file) {
    if (!file || !MySqlite::saveStoryCover(file->name, file->bytes)) return false;
    StoryCover::pictureArrived(LocalFileLayout::recordFile(file->name, ".png"));
    return true;
}

bool storeBookText(const File& file) {
    return file && MySqlite::saveReadFile(file->name + ".txt", file->bytes);
}

bool storeBookArchive(const File& file) {
    return file && MySqlite::saveHeadZip(file->name + ".zip", file->bytes) &&
           MySqlite::unReadZip(LocalFileLayout::bookArchive(file->name), LocalFileLayout::bookFolder(file->name));
}

// The shelves look for a cover under ".png", although it is a JPEG.
bool storeBookCover(const File& file) {
    if (!file || !MySqlite::saveReadFile(file->name + ".png", file->bytes)) return false;
    StoryCover::pictureArrived(LocalFileLayout::readFile(file->name + ".png"));
    return true;
}

void getImageBookCoverCallback(const File& file) {
    if (!storeBookCover(file)) return;
    if (auto* shop = findLayer<ShopLayer>()) shop->getImageBookCoverSuccess();
    if (auto* shelf = findLayer<ChooseReadLayer>()) return shelf->getImageBookCoverSuccess(file->name);
    if (auto* chooser = findLayer<ChooseBgLayer>()) chooser->getImageBookCoverSuccess(file->name);
}

}  // namespace

void routeFileReplies(ReplyTable& replies) {
    replies.getWXHead.onReply = getWXHeadCallback;
    replies.getHead.onReply = getHeadCallback;
    replies.getHeadZip.onReply = getHeadZipCallback;

    replies.getRecord.onReply = [](const File& file) {
        storeRecord(file);
        if (isChatVoice(file)) return tellChats();
        countRecord();
    };
    replies.getRecord.onFailure = [] {
        countRecord();
        tellChats();
    };

    replies.getPicture.onReply = [](const File& file) {
        storePicture(file);
        countForSynchro();
    };
    replies.getPicture.onFailure = countForSynchro;

    // Each uploadRecord carries its one asker, the upload screen or the story's sending.

    // Each getReadFile carries its one asker, the shelf or a saved reading opened without its text book, which looks
    // for the book on the device.
    replies.getReadFile.onReply = [](const File& file) { storeBookText(file); };
    replies.getReadZip.onReply = storeBookArchive;

    replies.getImageBookCover.onReply = getImageBookCoverCallback;
}
