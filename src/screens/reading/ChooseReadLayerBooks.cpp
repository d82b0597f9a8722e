// Buying a locked book and downloading one. A downloaded book opens in the reader by itself, once the page that shows
// it as downloaded has been built.
#include "model/LocalFileLayout.h"
#include "protocol/NetworkUtil.h"
#include "screens/reading/ChooseReadLayer.h"
#include "screens/reading/ReadingBooks.h"
#include "storage/BookPurchase.h"
#include "ui/BookPriceTag.h"
#include "ui/DownloadLayer.h"
#include "ui/HostServices.h"
#include "ui/Kit.h"

namespace {}  // namespace

void ChooseReadLayer::lockBookCallback(const Record::ReadStoryInfo& book) {
    buyBook_ = book;
    const TipKind kind = book.type == ReadStoryType::Text ? TipKind::BuyTextBook : TipKind::BuyPictureBook;
    TipLayer::createWithPrice(kind, book)->show();
}

void ChooseReadLayer::buySuccess(PayType payType) {
    if (!buyBook_) return;
    const Record::ReadStoryInfo book = *std::exchange(buyBook_, std::nullopt);
    removeLayer<TipLayer>();
    if (!buyBook(book, priceOf(book), payType)) return Global::showResultInfo(Text::paymentFailed, this);
    refreshHubCounters();
    fadeInOutReadStory();
    scheduleOnce(
        "showTipUpdate", [this](float) { Global::showResultInfo(Text::purchaseDone, this); }, Global::kThanksSeconds);
}

void ChooseReadLayer::downloadCallback(const Record::ReadStoryInfo& book) {
    pendingBookId_ = book.readId;
    if (book.type == ReadStoryType::Text) {
        // A file id that cannot name a file on the device is not asked for.
        if (LocalFileLayout::bookText(book.fileId).empty()) return downloadResult(false);
        Global::getWaitTip();
        return NetworkUtil::getInstance()->getReadFile(book.fileId + ".txt",
                                                       [self = Weak<ChooseReadLayer>(this)](bool ok) {
                                                           if (self) self->downloadResult(ok);
                                                       });
    }
    pictureBookToDownload_ = book.fileId;
    if (Global::isWifi())
        sureDownloadImageBook();
    else
        Global::getTip(TipKind::DownloadWithoutWifi);
}

void ChooseReadLayer::downloadResult(bool ok) {
    Global::removeWaitTip();
    if (ok && pendingBookId_ != 0) {
        const auto book = getReadStoryInfo(pendingBookId_);
        // The server names the file it sends, which need not be the book that was asked for.
        ok = book && isBookOnDevice(*book);
    }
    if (!ok) {
        pendingBookId_ = 0;
        return Global::showResultInfo(Text::downloadFailed, this);
    }
    fadeInOutReadStory();
    Global::showResultInfo(Text::downloadDone, this);
}

void ChooseReadLayer::sureDownloadImageBook() {
    if (!pictureBookToDownload_.empty()) DownloadLayer::showForBook(pictureBookToDownload_);
}

void ChooseReadLayer::downloadImageBookResult(bool ok) {
    // The dialog has unpacked the book already.
    if (!ok) {
        pendingBookId_ = 0;
        return;
    }
    scheduleOnce(
        "downloadImageBookUpdate", [this](float) { fadeInOutReadStory(); }, 0.1f);
}
