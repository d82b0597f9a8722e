/*
 * Gathers mail from two requests, the activity prizes and the friend events, into one list and
 * shows it as rows. Each answer that brings anything is appended, marked as read in memory and in
 * the user's database, and then drawn. The type of an entry decides its row: a prize can be
 * claimed, a story opens through a further request, and a long text opens over the panel. A claim
 * goes through the wallet first, and only its success changes the mark that the row is drawn from.
 * The hub's own mail poll rests while the screen is open.
 */
#include "screens/social/EmailLayer.h"

#include <algorithm>
#include <ranges>

#include "engine/text/TextBreaks.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "model/Dates.h"
#include "model/Strings.h"
#include "protocol/NetworkUtil.h"
#include "screens/discovery/StoryDetailPopup.h"
#include "storage/MySqlite.h"
#include "storage/Wallet.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr Vec2 kPanelPosition{kWinCenter.x, kWinCenter.y - 40};
constexpr Size kTableSize{1170, 680};
constexpr Vec2 kTablePosition{85, 80};
constexpr float kRowHeight = 160;
// Shorter than the row by 20, which is the gap between two entries.
constexpr Size kRowBackgroundSize{1170, 140};
// Inside the row's border.
constexpr Vec2 kButtonPosition{1040, 70};
constexpr Color kMailColor{104, 68, 27};
// The kind of a letter is white, on a name plate as the lists' light words.
constexpr TextStyle kTitleStyle = kCaptionStyle.sized(36).left().fit(600);
constexpr TextStyle kMailStyle = TextStyle{46, kMailColor}.topLeft().lineHeight(56);
constexpr float kMailWidth = 890;
// Less than kMailWidth by 100, because a shortened text runs past this width by its last cluster
// and the dots.
constexpr float kShortWidth = 790;
constexpr TextStyle kClaimedStyle = TextStyle{46, Palette::kStateDone}.fit(240);
constexpr TextStyle kWholeStyle = TextStyle{46, kMailColor}.wrap(1200).lineHeight(56);
constexpr Size kWholeMargin{110, 90};
constexpr ZOrder kWholeZOrder = 100;

// These two types are made here from friend events. They keep an event's msgId in endTime, so that
// field must not be read as a time for them.
bool isMessage(PrizeType type) {
    return type == PrizeType::SystemMessage || type == PrizeType::StoryPublished;
}

// Notices show at the login, and messages come as events.
bool isListed(const UserInfo::PrizeInfo& prize, const std::string& now) {
    return prize.type != PrizeType::Notice && prize.type != PrizeType::Update && !isMessage(prize.type) &&
           !Global::isEarlier(prize.endTime, now);
}

}  // namespace

REGISTER_SCREEN(EmailLayer, {.open = openLayer<EmailLayer>});

EmailLayer::EmailLayer() : PanelLayer(Backdrop::BlurredHub) {
    itemInfoList = MySqlite::catalogue()->getAllItemInfo();
    addBackGround();
    // The table has to stand before the requests below go out, since both answers reload it.
    addTableView();
    NetworkUtil::getInstance()->activityInfo();
    NetworkUtil::getInstance()->getFriendEvent(UserInfo::getInstance()->uid);
}

void EmailLayer::onEnter() {
    PanelLayer::onEnter();
    if (Hub* hub = findHub()) hub->stopMailPoll();
}

// Also when the hub did not ask before the mailbox opened.
void EmailLayer::onExit() {
    if (Hub* hub = findHub()) hub->restartMailPoll();
    PanelLayer::onExit();
}

void EmailLayer::addBackGround() {
    bgSprite = panel_->add(makeSprite("emailbg.png"), kPanelPosition);
    const Size size = bgSprite->getContentSize();
    auto* title = bgSprite->add(makeSprite("titlebox.png"), {size.width / 2, size.height - 10});
    title->add(makeSprite("emailabel.png"), {242, title->getHeight() / 2 + 5});
    auto* close = MyButton::create("emailback.png");
    addButton(bgSprite, close, {size.width - close->getWidth() / 2 - 12, size.height - 112}, [this] { this->close(); });
}

void EmailLayer::addTableView() {
    mailTable =
        bgSprite->add(ListView::create(kTableSize, kRowHeight, &mailList, std::bind_front(&EmailLayer::buildRow, this)),
                      kTablePosition);
}

// What came last is seen first.
const EmailLayer::PrizeInfo& EmailLayer::entryOfRow(int index) const {
    // With five entries, row 0 shows mailList[4] and row 4 shows mailList[0]. The index must be
    // below the size.
    return mailList[mailList.size() - 1 - index];
}

void EmailLayer::getPrizeInfoSuccess(const std::vector<PrizeInfo>& prizes) {
    if (prizes.empty()) return;
    // Taken once, so that the whole batch is measured against the same moment.
    const std::string now = Global::getCompleteCurrentTime();
    for (const PrizeInfo& prize : prizes)
        if (isListed(prize, now)) mailList.push_back(prize);
    initPrizeList();
    mailTable->reloadData();
}

void EmailLayer::getPrivateMessageSuccess(const std::vector<FriendEvent>& events) {
    if (events.empty()) return;
    const std::string now = Global::getCompleteCurrentTime();
    for (const FriendEvent& event : events) {
        if (event.type == FriendEventType::SystemMessage) {
            // All system messages share the id -1 and all story messages -2, so the id cannot tell
            // two of them apart; the msgId in endTime does.
            mailList.push_back({.id = -1,
                                .type = PrizeType::SystemMessage,
                                .prizeDesc = event.msg1,
                                .startTime = now,
                                .endTime = event.msgId});
        } else if (event.type == FriendEventType::StoryPublished) {
            const std::string text = fmt::format("{}{}{}{}{}", Text::friendStoryHead, event.useridbName,
                                                 Text::friendStoryMiddle, event.msg1, Text::friendStoryTail);
            mailList.push_back({.id = -2,
                                .type = PrizeType::StoryPublished,
                                .prizeDesc = text,
                                .startTime = now,
                                .endTime = event.msgId});
            // The result is not used here: the popup takes the head from this same cache when the
            // story opens.
            headList.get(event.useridb);
        }
    }
    initPrizeList();
    mailTable->reloadData();
}

// Goes over the whole list after each answer, not just the new entries. Those that have a mark are
// passed over, and a new mark joins readPrizeList at once, so an entry that comes twice is stored
// once.
void EmailLayer::initPrizeList() {
    const auto database = MySqlite::user();
    // Replaces the marks in memory. Claims made meanwhile are kept because a claim is written to
    // the database too.
    readPrizeList = database->getAllReadPrizeInfo();
    for (const PrizeInfo& entry : mailList) {
        if (isMessage(entry.type)) {
            if (isReadPrivateMessage(entry.endTime)) continue;
            readPrizeList.push_back(entry);
            database->insertPrizeInfo(entry);
        } else if (!isReadReward(entry.id)) {
            // A copy, since the entry in mailList still needs its text for the row. The mark of a
            // prize or notice is stored without it, while a message is stored whole.
            PrizeInfo mark = entry;
            mark.prizeDesc.clear();
            // A notice has nothing to claim and counts as received from the start; a prize stays
            // at 0 until it is claimed.
            mark.isGet = entry.type == PrizeType::Announcement ? 1 : 0;
            readPrizeList.push_back(mark);
            database->insertPrizeInfo(mark);
        }
    }
}

bool EmailLayer::isReadPrivateMessage(const std::string& msgId) const {
    return std::ranges::count(readPrizeList, msgId, &PrizeInfo::endTime) > 0;
}

bool EmailLayer::isReadReward(int id) const {
    return std::ranges::count(readPrizeList, id, &PrizeInfo::id) > 0;
}

// False as well when there is no mark for the id.
bool EmailLayer::isGetReward(int id) const {
    const auto mark = std::ranges::find(readPrizeList, id, &PrizeInfo::id);
    return mark != readPrizeList.end() && mark->isGet == 1;
}

// Changes the mark in memory only; getRewardCallback() has the database written through the
// wallet. An id without a mark changes nothing.
void EmailLayer::setPrizeGet(int id, int value) {
    if (const auto mark = std::ranges::find(readPrizeList, id, &PrizeInfo::id); mark != readPrizeList.end())
        mark->isGet = value;
}

bool EmailLayer::fitsOneLine(const std::string& text) {
    // Compares heights, not widths: the text is wrapped at the row's width and must come out no
    // taller than a single letter. A text with a line break of its own therefore counts as long,
    // however narrow it is.
    return makeLabel(text, kMailStyle.wrap(kMailWidth))->getHeight() <= makeLabel("A", kMailStyle)->getHeight();
}

// Grows a cluster at a time, so that an emoji sequence or a letter with its marks is never parted.
std::string EmailLayer::shortened(const std::string& text, float width) {
    const std::u32string characters = decodeUtf8(text);
    for (const std::size_t end : clusterBounds(characters) | std::views::drop(1)) {
        const std::string prefix = encodeUtf8(std::u32string_view(characters).substr(0, end));
        // Each step lays out a new label, so the work grows with the number of clusters that fit,
        // and stops at the first that does not.
        if (makeLabel(prefix, kMailStyle)->getWidth() > width) return prefix + "...";
    }
    return text + "...";
}

void EmailLayer::buildRow(Node* row, int index) {
    // A copy, and the buttons below capture copies too: a later answer may grow mailList and move
    // its entries while the row is still shown.
    const PrizeInfo entry = entryOfRow(index);
    const bool isNotice = entry.type == PrizeType::Announcement;
    row->add(makeNineSlice(isNotice ? "friendviewbg.png" : "rewardviewbg.png", kRowBackgroundSize), {585, 70});
    const TextId title = isNotice                ? Text::mailNoticeTitle
                         : isMessage(entry.type) ? Text::mailMessageTitle
                                                 : Text::mailPrizeTitle;
    addNamePlateUnder(row, row->add(makeLabel(title, kTitleStyle), {90, 100}, 1), 0);
    Menu* menu = addMenuTo(row);
    if (isNotice || isMessage(entry.type)) {
        const bool isLong = !fitsOneLine(entry.prizeDesc);
        row->add(makeLabel(isLong ? shortened(entry.prizeDesc, kShortWidth) : entry.prizeDesc, kMailStyle), {30, 70});
        // A friend's new story opens; a long text opens whole.
        if (entry.type == PrizeType::StoryPublished) {
            // For this type endTime holds the id that the story is asked for by. The button is
            // there even when the text fits its line.
            addButton(menu, Text::readMail, "surebtn01.png", kButtonPosition,
                      [this, storyId = entry.endTime] { readFriendStoryCallback(storyId); });
        } else if (isLong) {
            addButton(menu, Text::readMail, "surebtn01.png", kButtonPosition,
                      [this, text = entry.prizeDesc] { readCallback(text); });
        }
        return;
    }
    // The only button of a prize is for claiming, so its text cannot be opened whole and has to
    // fit into the row.
    row->add(makeLabel(entry.prizeDesc, kMailStyle.wrap(kMailWidth).fit(kMailWidth, 60)), {30, 70});
    if (isGetReward(entry.id)) {
        // A prize already claimed is a state, not something to tap: its disabled button is the word alone, in the
        // green of what is done.
        auto* claimed = addButton(menu, MyButton::createWithNode(makeLabel(Text::prizeClaimed, kClaimedStyle)),
                                  kButtonPosition, {});
        // A white tint leaves the label's own colour unchanged.
        claimed->setDisabledColor(kWhite);
        claimed->setEnabled(false);
    } else {
        addButton(menu, Text::claimPrize, "surebtn01.png", kButtonPosition,
                  [this, entry] { getRewardCallback(entry); });
    }
}

void EmailLayer::getRewardCallback(const PrizeInfo& prize) {
    // Only gold that is paid at once adds stars here, and propType is then their number: 50 adds
    // 50, and a negative number adds none. Other prizes go the same way with 0 stars, so that
    // their claim is still stored and sent.
    const bool grantsStars = prize.type == PrizeType::Gold && prize.promptly == 1;
    const bool isClaimed = Wallet::apply({
        .stars = grantsStars ? std::max(0, prize.propType) : 0,
        .owned = {propListId(PropListId::Prize, prize.id)},
        .alsoStore = [id = prize.id] { return MySqlite::user()->setPrizeGet(id, 1); },
        .alsoSend = [id = prize.id] { NetworkUtil::getInstance()->saveUserPrize(UserInfo::getInstance()->uid, id); },
    });
    // Leaves before the mark changes, so the row keeps its claim button and the user can try
    // again.
    if (!isClaimed) return Global::showInfo(Text::submitFailed);
    setPrizeGet(prize.id, 1);
    if (grantsStars) {
        Global::showInfo(fmt::format("{}{} {}", Text::prizeReceivedHead, prize.propType, Text::starCoins));
    } else if (prize.type == PrizeType::Gold) {
        Global::showInfo(Text::prizeComesLater);
    }
    // Needs the mark set above: the rebuilt row asks isGetReward() and now shows the prize as
    // claimed.
    mailTable->reloadKeepingPlace();
}

void EmailLayer::readCallback(const std::string& text) {
    // Made first because the panel takes its size from it: a text of 1200 by 560 gets a panel of
    // 1310 by 650.
    Label* label = makeLabel(text, kWholeStyle);
    const Size size{label->getWidth() + kWholeMargin.width, label->getHeight() + kWholeMargin.height};
    auto* whole = add(makeNineSlice("universalbg.png", size), kWinCenter, kWholeZOrder);
    whole->add(makeNineSlice("s0004.png", kWinSize), whole->getCenter(), -1);
    // The mail's rows would read around the letter through the shade alone.
    blurBehindShade(whole);
    whole->add(label, whole->getCenter());
    addCloseButton(whole, [whole] { whole->removeFromParent(); });
    // Without this, taps on the letter would reach the rows and buttons under it.
    whole->swallowTouches();
}

void EmailLayer::readFriendStoryCallback(const std::string& storyId) {
    // Set before the request, as an answer that finds the flag down is dropped.
    isAwaitingStory_ = true;
    Global::getWaitTip();
    NetworkUtil::getInstance()->getStoryInfoById(storyId);
}

void EmailLayer::getFriendStoryInfoSuccess(const UserInfo::StoryInfo& story) {
    // Reads and clears the flag in one step, so one request opens at most one popup. An answer not
    // awaited leaves the wait tip alone, which may belong to something else.
    if (!std::exchange(isAwaitingStory_, false)) return;
    Global::removeWaitTip();
    if (hasLayer<StoryDetailPopup>()) return;
    showLayer(StoryDetailPopup::create(story, itemInfoList, headList.get(story.uid)));
}

void EmailLayer::getFriendStoryInfoFail() {
    // A failure that this screen did not wait for shows no message.
    if (!std::exchange(isAwaitingStory_, false)) return;
    Global::removeWaitTip();
    Global::showInfo(Text::storyLoadFailed);
}
