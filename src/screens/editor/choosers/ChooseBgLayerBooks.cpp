// The tab of picture books. A book is bought, unless it is free, then downloaded once, and from then on chosen.
#include <ranges>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "model/LocalFileLayout.h"
#include "protocol/NetworkUtil.h"
#include "screens/editor/choosers/ChooseBgLayer.h"
#include "screens/editor/choosers/ChooseItemLayer.h"
#include "screens/editor/choosers/ChooserTile.h"
#include "storage/BookPurchase.h"
#include "ui/BookPriceTag.h"
#include "ui/DownloadLayer.h"
#include "ui/HostServices.h"
#include "ui/Kit.h"
#include "ui/StoryPictures.h"

namespace {

using Book = Record::ReadStoryInfo;

constexpr char kCoverPrefix[] = "tooling_";
constexpr Color kLockedTint{153, 153, 153};
constexpr TextStyle kTitleStyle = TextStyle{47}.fit(400);
constexpr float kTagScale = 1.3f;

bool isDownloaded(const Book& book) {
    // The folder alone is the sign of a finished download; no other record is asked.
    return Files::isFolder(LocalFileLayout::bookFolder(book.fileId));
}

// False when the cover is not on the device.
bool showStoredCover(ChooserTile* tile) {
    const std::string file = LocalFileLayout::readFile(tile->coverName + ".png");
    if (!Files::exists(file)) return false;
    tile->setPicture(Sprite::create(file), ChooserTile::PictureFit::Within);
    return true;
}

void addCover(ChooserTile* tile, const Book& book) {
    // Kept without an extension, because the stored file, the request and the server's answer each
    // build on or compare this same name.
    tile->coverName = kCoverPrefix + book.fileId;
    if (showStoredCover(tile)) return;
    NetworkUtil::getInstance()->getImageBookCover(tile->coverName + ".jpg");
    // A random cover stands in until the answer comes and getImageBookCoverSuccess puts the stored
    // one in its place.
    tile->setPicture(makeSprite(Global::getRandomCover()), ChooserTile::PictureFit::Fill);
}

// In the cover's upper left corner.
void addPriceTag(ChooserTile* tile, const Book& book) {
    auto* tag = makeBookPriceTag(book, kTagScale);
    const Vec2 corner = tile->getButton()->getCenter();
    // Places count from the tile's middle, so half the button's size leads to its corner. With a
    // half-width of 200, x is 50 - 200 = -150, which is 50 in from the left edge; the tag's top
    // lies 20 below the upper one.
    tile->add(tag, {50 - corner.x, corner.y - tag->getHeight() / 2 - 20});
}

}  // namespace

void ChooseBgLayer::keepEditorBooks(const std::vector<Book>& books) {
    // Goes from the back, so the last book of the server's list comes first in the tab.
    for (const Book& book : books | std::views::reverse) {
        if (book.type != ReadStoryType::PictureBookToEdit) continue;
        // A book that could never be stored must not be sold.
        if (LocalFileLayout::bookFolder(book.fileId).empty())
            Log::error("book {} has an unusable file id", book.readId);
        else
            imageBookList.push_back(book);
    }
}

ChooserTile* ChooseBgLayer::makeBookTile(int index) {
    const Book& book = imageBookList[index];
    auto* tile = ChooserTile::create();
    addCover(tile, book);
    Node* banner = tile->getBanner();
    banner->add(makeLabel(book.title, kTitleStyle.colored(titleColorOf(index))), banner->getCenter() + Vec2{0, 30});
    addPriceTag(tile, book);

    // The lock is tested before the download, so a book whose files are on the device still has to
    // be bought if it costs something and isn't owned. The callbacks hold copies of the book and
    // don't depend on its place in the list.
    if (book.isCharge != 0 && !UserInfo::getInstance()->isReadStoryOwn(book.readId))
        tile->lock(kLockedTint, [this, book] { lockImageBookCallback(book); });
    else if (isDownloaded(book))
        tile->offerChoice([this, id = book.readId, tile] { toggleChoice(id, tile); });
    else
        tile->offerDownload([this, book] { downloadImageBookCallback(book); });
    return tile;
}

void ChooseBgLayer::getImageBookCoverSuccess(const std::string& name) {
    // Only the page in view has tiles to update. A book on another page finds its stored cover
    // when its tile is built.
    for (ChooserTile* tile : tilesOf(Mode::PictureBooks))
        if (tile->coverName == name) showStoredCover(tile);
}

void ChooseBgLayer::lockImageBookCallback(const Book& book) {
    // Remembered here because buySuccess is told how the user paid, but not for which book.
    buyBook_ = book;
    TipLayer::createWithPrice(TipKind::BuyPictureBook, book)->show();
}

void ChooseBgLayer::buySuccess(PayType payType) {
    if (!buyBook_) return;
    // Taken out before anything else happens, so a second call for the same purchase finds nothing
    // and returns.
    const Book book = *std::exchange(buyBook_, std::nullopt);
    removeLayer<TipLayer>();
    if (!buyBook(book, priceOf(book), payType)) return Global::showResultInfo(Text::paymentFailed, this);
    // Builds the tile again without its lock, now offering the download or, if the files are there
    // already, the choice.
    fadeInOutStoryBg();
    scheduleOnce(
        "showTipUpdate", [this](float) { Global::showResultInfo(Text::purchaseDone, this); }, Global::kThanksSeconds);
}

void ChooseBgLayer::downloadImageBookCallback(const Book& book) {
    // Set before the question about the network, since sureDownloadImageBook takes no argument and
    // finds the book here.
    pendingBook_ = book;
    if (Global::isWifi())
        sureDownloadImageBook();
    else
        Global::getTip(TipKind::DownloadWithoutWifi);
}

void ChooseBgLayer::sureDownloadImageBook() {
    if (pendingBook_) DownloadLayer::showForBook(pendingBook_->fileId);
}

void ChooseBgLayer::downloadImageBookResult(bool ok) {
    // The pending book is kept on success: the page is built anew, and finishPageExchange then
    // opens the book. After a failure it is forgotten, so that a later page turn doesn't try to
    // open it.
    if (ok)
        fadeInOutStoryBg();
    else
        pendingBook_.reset();
}

void ChooseBgLayer::startPendingBook() {
    // Emptied as it is read, because every exchange on this tab ends here and the book should open
    // just once.
    const auto book = std::exchange(pendingBook_, std::nullopt);
    if (book && isDownloaded(*book)) startImageBookChooseItem(book->readId);
}

void ChooseBgLayer::startImageBookChooseItem(int readId) {
    // An id that isn't in the list opens nothing.
    const auto book = std::ranges::find(imageBookList, readId, &Book::readId);
    if (book != imageBookList.end()) showLayer(ChooseItemLayer::create(readId, book->fileId));
}
