/*
 * Draws a story's cover by its type. A picture story is built from its layout; the others look for
 * a picture file through showPicture, which falls back to a default cover. If the file is not
 * there, the cover first listens for its arrival and then requests it, and pictureArrived makes
 * the waiting covers draw again.
 */
#include "items/StoryCover.h"

#include <map>

#include "engine/files/Files.h"
#include "engine/widgets/ClipBox.h"
#include "items/StoryPages.h"
#include "model/LocalFileLayout.h"
#include "model/Strings.h"
#include "protocol/NetworkUtil.h"
#include "ui/NodeTools.h"
#include "ui/Parts.h"
#include "ui/StoryPictures.h"

namespace {

constexpr char kPictureArrived[] = "StoryCoverArrived";
constexpr char kBookCoverPrefix[] = "tooling_";
// A reading's link holds the read id, the book's title, its file id and its type.
constexpr std::size_t kLinkFileIdField = 2;

std::string bookOf(const Record::StoryInfo& story) {
    if (story.type == StoryType::PictureBook) return Global::imageBookFolderOf(story.imageBookInfo);
    const auto link = Global::strSeparateToVector(story.storyInfo, "\t");
    return link.size() > kLinkFileIdField ? link[kLinkFileIdField] : "";
}

// A child knows a story by its picture, so it keeps the one that it drew for as long as the app runs.
const std::string& defaultCoverOf(const std::string& storyId) {
    static std::map<std::string, std::string> drawn;
    // A new id gets an empty entry, which is filled once. References into a map stay valid when
    // other stories are added, so returning one is fine.
    std::string& cover = drawn[storyId];
    if (cover.empty()) cover = Global::getRandomCover();
    return cover;
}

}  // namespace

void StoryCover::pictureArrived(const std::string& path) {
    CustomEvent::dispatch(kPictureArrived, path);
}

StoryCover::StoryCover(const Record::StoryInfo& story, Size size)
    : storyId_(story.storyId), createTime_(story.createTime), hasNarrationMark_(isAudioStory(story.type)) {
    setContentSize(size);
    setAnchorPoint(kAnchorCenter);
    switch (story.type) {
        using enum StoryType;
        case Picture: addFirstPage(story); break;
        case Narration:
        case AudioFile:
        case Video:
        case StorySet:
            picturePath_ = LocalFileLayout::cover(storyId_);
            // The default cover has been drawn by now if there is no picture. With an empty path
            // there is no file to wait for, so it stays.
            if (showPicture() || picturePath_.empty()) break;
            awaitPicture();
            NetworkUtil::getInstance()->getPicture(LocalFileLayout::coverName(storyId_));
            break;
        case ReadAloud:
        case PictureBook: {
            const std::string name = kBookCoverPrefix + bookOf(story);
            picturePath_ = LocalFileLayout::readFile(name + ".png");
            if (showPicture() || picturePath_.empty()) break;
            // Listening starts before the request, so an answer that comes at once is not missed.
            // The request names a .jpg, but the arrival must be announced with the .png path, as
            // that is what is compared.
            awaitPicture();
            NetworkUtil::getInstance()->getImageBookCover(name + ".jpg");
            break;
        }
    }
}

void StoryCover::addFirstPage(const Record::StoryInfo& story) {
    // Items may stand half off the page.
    auto* page = add(ClipBox::create(getContentSize()));
    auto* background = Global::setStoryBgSp(page, story.storyBgId, true, getContentSize());
    background->setPosition(getCenter());
    // The items become children of the background, so they are scaled and moved along with it.
    Global::addFirstPage(background, story);
    Global::addNewSp(this, background, createTime_);
}

bool StoryCover::showPicture() {
    // This runs again when a picture arrives, and the default cover and its mark must not stay
    // underneath.
    removeAllChildren();
    Sprite* picture = Files::exists(picturePath_) ? Sprite::create(picturePath_) : nullptr;
    // A file that exists but gives no picture counts as missing.
    const bool isOwn = picture && picture->hasPicture();
    if (isOwn) {
        Global::setScale(picture, getContentSize());
    } else {
        picture = makeSprite(defaultCoverOf(storyId_));
        Global::setHeadScale(picture, getContentSize());
    }
    add(picture, getCenter());
    Global::addNewSp(this, picture, createTime_);

    if (hasNarrationMark_) {
        const Size shown = picture->getBoundingBox().size;
        auto* mark = makeSprite("disc01.png");
        Global::setScale(mark, {shown.width / 2, shown.height / 2});
        // Both boxes are measured after scaling. If the picture is shown at 200 by 120 and the
        // mark at 60 by 60, this gives 70 and 30: the mark goes 70 to the right and, with y
        // negated, 30 down, into the lower right corner.
        const Vec2 toCorner = shown.center() - mark->getBoundingBox().size.center();
        add(mark, getCenter() + Vec2{toCorner.x, -toCorner.y});
    }
    return isOwn;
}

void StoryCover::awaitPicture() {
    arrival_.emplace(kPictureArrived, [this](const std::string& path) {
        // The event reaches covers waiting for other files too.
        if (path == picturePath_) showPicture();
    });
}
