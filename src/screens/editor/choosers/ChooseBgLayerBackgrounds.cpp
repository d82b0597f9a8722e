// The tab of backgrounds: a tile for each, with the number of pages that the story will have.
#include "screens/editor/choosers/ChooseBgLayer.h"
#include "screens/editor/choosers/ChooserTile.h"
#include "screens/editor/choosers/ShopOffer.h"
#include "storage/MySqlite.h"
#include "ui/GuideLayer.h"
#include "ui/Kit.h"
#include "ui/StoryPictures.h"

namespace {

constexpr int kFirstPageCount = 2;
// The shop sells no more pages than this.
constexpr int kMostPages = 8;

constexpr Color kOrange{233, 157, 70};
constexpr TextStyle kTitleStyle = TextStyle{47, kOrange}.fit(380);
constexpr float kCounterY = -230;
constexpr float kCounterButtonScale = 1.3f;

}  // namespace

void ChooseBgLayer::initStoryBgInfoList() {
    storyBgList = MySqlite::catalogue()->getAllStoryBgInfo();
    // The two lists run side by side: the count at an index belongs to the background at the same
    // index. Counts live here and not in the tiles, so they survive the turning of pages.
    pageNumList.assign(storyBgList.size(), kFirstPageCount);
}

ChooserTile* ChooseBgLayer::makeBackgroundTile(int index) {
    const Record::StoryBgInfo& background = storyBgList[index];
    const int id = background.storyBgId;
    auto* tile = ChooserTile::create();
    tile->setPicture(Global::makeStoryBgThumbnail(id), ChooserTile::PictureFit::Fill, background.hasCloud == 1);

    Node* banner = tile->getBanner();
    banner->add(makeLabel(background.bgText2, kTitleStyle), {banner->getWidth() / 2, 145});
    banner->add(makeLabel(background.bgText1, kTitleStyle.colored(titleColorOf(index))), {banner->getWidth() / 2, 95});

    const auto* user = UserInfo::getInstance();
    // Locked only when it costs something and isn't owned yet. Such a tile returns early, with
    // neither a choice nor a page counter; it gets them when the page is built anew after the
    // purchase.
    if (user->isStoryBgCharge(id) && !user->isStoryBgIdOwn(id)) {
        tile->lock(Palette::kGrey, [id] { ShopOffer::askForBackground(id); });
        return tile;
    }
    tile->offerChoice([this, id, tile] { toggleChoice(id, tile); });
    addPageCounter(tile, index);
    // Each building of page 1 makes a new button, so the guide's target has to be set again here.
    if (index == 0) firstBackground_ = tile->getButton();
    return tile;
}

void ChooseBgLayer::addPageCounter(ChooserTile* tile, int index) {
    tile->add(makeSprite("pagecountbg.png"), {0, kCounterY});
    auto* count = tile->add(makeLabel(std::to_string(pageNumList[index]), {60, kOrange}), {-30, kCounterY});
    // A page beside the number says what it counts, also to a child who can't read yet.
    tile->add(makeSprite("pagecount.png"), {30, kCounterY});
    // The label is a child of the same tile as the button, so the pointer that the callback holds
    // lasts as long as the button can be tapped.
    addButton(tile->getMenu(), "baradd.png", {100, kCounterY}, [=, this] {
        addPageNumCallback(index, count);
    })->setScale(kCounterButtonScale);
    addButton(tile->getMenu(), "barreduce.png", {-100, kCounterY}, [=, this] {
        reducePageNumCallback(index, count);
    })->setScale(kCounterButtonScale);
}

void ChooseBgLayer::addPageNumCallback(int index, Label* count) {
    // A reference, so that the step changes the stored count along with the label. For a user who
    // may have 4 pages, a tap at 3 gives 4 and the next tap opens the shop's offer; at 8 there is
    // nothing left to sell, and a message says so.
    int& pages = pageNumList[index];
    if (pages < UserInfo::getInstance()->getMaxStoryPage())
        count->setString(std::to_string(++pages));
    else if (pages == kMostPages)
        Global::showInfo(Text::mostPagesReached);
    else
        ShopOffer::askForMorePages();
}

void ChooseBgLayer::reducePageNumCallback(int index, Label* count) {
    // A story keeps at least one page: from 2 the count goes to 1, and a further tap just shows
    // the message.
    int& pages = pageNumList[index];
    if (pages > 1)
        count->setString(std::to_string(--pages));
    else
        Global::showInfo(Text::needOnePage);
}

int ChooseBgLayer::getPageNumByBgId(int bgId) const {
    // Looked up when the story starts, so a count changed after the background was chosen still
    // holds. An id that isn't in the list gives one page.
    const auto found = std::ranges::find(storyBgList, bgId, &Record::StoryBgInfo::storyBgId);
    return found == storyBgList.end() ? 1 : pageNumList[found - storyBgList.begin()];
}

// Behind the tab of books, the guide would point at a tile that cannot be seen.
void ChooseBgLayer::addGuide() {
    if (mode_ == Mode::Backgrounds) offerGuide(runningScene(), GuideId::ChooseBackground, firstBackground_);
}
