/*
 * Shows one story or one set of stories as a head, a title and a table whose rows differ between
 * the two. The constructor sends the requests, and the panel is built once, when the author's
 * details arrive or fail to. The table's callbacks read the story, comments, gifts and members
 * from the fields, so a change to a field shows at the next reload. Buttons lead on to playing,
 * commenting and the givers' list. For a set that is sold, a purchase is paid first, then stored
 * and sent through the wallet, and at last marked on the button.
 */
#include "screens/discovery/ShowStoryLayer.h"

#include "engine/base/Log.h"
#include "engine/graphics/TextureCache.h"
#include "engine/text/Font.h"
#include "engine/text/TextBreaks.h"
#include "items/StoryCover.h"
#include "model/AppConstants.h"
#include "model/Dates.h"
#include "model/Strings.h"
#include "protocol/NetworkUtil.h"
#include "screens/discovery/BoutiqueListLayer.h"
#include "screens/discovery/RanklistLayer.h"
#include "screens/discovery/ShowGetRewardLayer.h"
#include "screens/discovery/ShowUserLayer.h"
#include "screens/discovery/StoryFacts.h"
#include "screens/discovery/StoryListLayer.h"
#include "screens/playback/AbsoluteMusicLayer.h"
#include "screens/playback/PlayStory.h"
#include "screens/playback/StoryVisit.h"
#include "screens/social/WriteCommentLayer.h"
#include "storage/MySqlite.h"
#include "storage/Wallet.h"
#include "ui/Kit.h"
#include "ui/ListView.h"
#include "ui/RollingLabel.h"
#include "ui/ScrollHint.h"
#include "ui/ShopTipLayer.h"

namespace {

constexpr Color kTextColor{0, 97, 153};
constexpr Color kFigureColor{0, 37, 92};
constexpr Color kMemberColor{117, 93, 86};
constexpr Color kCurrentMember{255, 255, 0};

constexpr TextStyle kTextStyle = TextStyle{46, kTextColor}.left();
// Shrinks to one line of the table: 700 is the table's width and 57 the height of a line's unit.
constexpr TextStyle kFactStyle = kTextStyle.fit(700, 57);
constexpr float kWrapWidth = 670;
constexpr float kLineHeight = 56;
constexpr TextStyle kWrappedStyle = TextStyle{46, kTextColor}.topLeft().wrap(kWrapWidth).lineHeight(kLineHeight);
// Wraps as the brief does, but hangs from its left middle instead of its top left, since
// addComment places the text by its middle.
constexpr TextStyle kCommentStyle = kWrappedStyle.left();

constexpr Vec2 kHeadPosition{890, 670};
constexpr Size kHeadSize{130, 130};
constexpr Vec2 kTitlePosition{970, 670};
// Three lines of the details' own size fit beside the head, so that a long title is not set smaller than the others.
constexpr TextStyle kTitleStyle = kTextStyle.wrap(280).lineHeight(50).fit(280, 150);
constexpr Vec2 kSetTitlePosition{980, 670};
constexpr TextStyle kSetTitleStyle = kTextStyle.wrap(400).fit(400, 150);
constexpr Vec2 kCoverPosition{1400, 680};
constexpr Size kCoverSize{275, 155};
constexpr Vec2 kBuyPosition{1470, 670};
constexpr float kBuyScale = 0.8f;

constexpr Vec2 kTablePosition{835, 110};
constexpr Size kTableSize{700, 480};
constexpr float kUnit = 57;
constexpr float kFactsHeight = 5 * kUnit;
constexpr float kSetFactsHeight = 3 * kUnit;
constexpr float kMemberHeight = 150;
constexpr float kCommentMargin = 15;

constexpr int kShownRewarders = 3;
constexpr Size kRewarderSize{70, 70};
constexpr Size kMemberCoverSize{180, 110};

// A closed brief that runs past two lines ends after the first beginning that is this wide on one line.
constexpr float kBriefCutWidth = 1000;
// The search for the cut starts with this many characters, so shorter beginnings are not measured.
constexpr unsigned kBriefCutFrom = 26;

constexpr Vec2 kWritePosition{570, 30};
constexpr float kWriteScale = 0.6f;
// Left of the write button.
constexpr float kHeadingWidth = 480;
constexpr float kRewardsScale = 0.7f;
// The small buttons' white words reach 36 px on the screen, where their green holds them at 3:1.
constexpr float kSmallCaptionPixels = 36;
// The caption is enlarged by as much as the button is shrunk: at a scale of 0.6 it is set at 36 /
// 0.6 = 60, which comes out at 36 again.
MyButton* makeSmallButton(std::string_view caption, float scale) {
    auto* button = MyButton::create(caption, "surebtn01.png", kCaptionStyle.sized(kSmallCaptionPixels / scale));
    button->setScale(scale);
    return button;
}

// Rows of a story's table.
enum Row { Facts = 0, Brief = 1, CommentsHeading = 2, FirstComment = 3 };
// Rows of a set's table.
enum SetRow { SetFacts = 0, SetBrief = 1, FirstMember = 2 };

float widthOnOneLine(std::string_view text) {
    return Font::get(AppConstants::kFont).measure(text, kTextStyle.size);
}

// Lengthens the beginning by a character at a time until it is wider than 1000. With lines of 670
// that fills the first line and roughly 330 of the second, short of the button at 600. If no
// beginning is wide enough, the whole text gets the dots.
std::string cutBrief(const std::string& text) {
    // Counted on the decoded text, as a character can take several bytes in UTF-8.
    const std::size_t length = decodeUtf8(text).size();
    for (unsigned count = kBriefCutFrom; count < length; ++count) {
        const std::string start = firstCharactersWhole(text, count);
        if (widthOnOneLine(start) > kBriefCutWidth) return start + "...";
    }
    return text + "...";
}

// A caption and a figure in its own colour right behind it.
void addCounted(Node* row, Vec2 position, const std::string& caption, int count) {
    // The caption comes first because its measured width gives the place of the figure.
    auto* label = row->add(makeLabel(caption + ": ", kTextStyle), position);
    row->add(makeLabel(std::to_string(count), kTextStyle.colored(kFigureColor)), position + Vec2{label->getWidth(), 0});
}

}  // namespace

ShowStoryLayer::ShowStoryLayer(const StoryInfo& story, const std::vector<UserInfo::ItemInfo>& catalogue, Texture* head)
    : story_(story), catalogue_(catalogue), head_(head ? head : TextureCache::load(AppConstants::kDefaultHead)) {
    // Takes the place of an earlier panel of the same kind, before any request goes out.
    pointerOfKind() = this;
    // Stays up until showStoryInfo removes it, which happens whether the author's details arrive
    // or not.
    Global::getWaitTip();
    requestDataFromServer();
}

// A panel that closes leaves the pointer empty by itself, or to a newer panel that has taken its place.
Weak<ShowStoryLayer>& ShowStoryLayer::pointerOfKind() const {
    UserInfo* user = UserInfo::getInstance();
    // Stories and sets have a pointer each, so a set's panel does not displace a story's.
    return isSet() ? user->showStorySetLayer : user->showStoryLayer;
}

// A set asks for its members one by one, a story for its comments and gifts. Both ask for the
// author, on whose answer the building of the panel waits.
void ShowStoryLayer::requestDataFromServer() {
    NetworkUtil* network = NetworkUtil::getInstance();
    if (isSet()) {
        for (const std::string& id : StoryFacts::setMembers(story_.storyInfo)) network->getStoryInfoById(id);
    } else {
        network->getCommentListByStoryId(story_.storyId);
        network->getRewardList("storyId", story_.storyId);
    }
    network->getFriendInfoById(story_.uid);
}

void ShowStoryLayer::getUserHonorSuccess(const UserInfo::UserData& author) {
    // Lets through just the first answer about this author. A later one would build the head,
    // title and table a second time.
    if (isBuilt_ || author.uid != story_.uid) return;
    author_ = author;
    showStoryInfo(author.isVIP, author.isHallOfFameUser);
}

void ShowStoryLayer::getUserHonorFail() {
    // Without the author's details the panel still opens, with a head that has no marks. author_
    // then stays unfilled, which showUserInfoCallback checks for.
    if (!isBuilt_) showStoryInfo(0, 0);
}

void ShowStoryLayer::showStoryInfo(int isVIP, int isHallOfFame) {
    isBuilt_ = true;
    Global::removeWaitTip();
    addHeadBox(isVIP, isHallOfFame);
    if (isSet()) {
        add(makeLabel(story_.storyName, kSetTitleStyle), kSetTitlePosition);
        addSetParts();
    } else {
        add(makeLabel(story_.storyName, kTitleStyle), kTitlePosition);
        addStoryCover();
    }
    // Heights, count and contents come from callbacks, not from fixed values, so a reload picks up
    // an opened brief or a new comment. The heights and the contents must follow the same order of
    // rows.
    table_ = add(ListView::create(
                     kTableSize, [this](int index) { return rowHeight(index); }, [this] { return countRows(); },
                     [this](Node* row, int index) { buildRow(row, index); }),
                 kTablePosition);
    table_->setBounceable(false);
    // Else a comment or a member would show the tops of its words under the heading, or their feet at the list's foot.
    table_->setShowsWholeRowsAtRest(true);
    addScrollHint(table_);
}

void ShowStoryLayer::addHeadBox(int isVIP, int isHallOfFame) {
    auto* head = MyButton::createWithNode(makeHeadPicture(head_, kHeadSize, isVIP, isHallOfFame));
    addButton(
        this, head, kHeadPosition, [this] { showUserInfoCallback(); }, 1);
}

void ShowStoryLayer::addStoryCover() {
    auto* cover = Node::create();
    cover->setContentSize(kCoverSize);
    cover->add(StoryCover::create(story_, kCoverSize), cover->getCenter());
    cover->add(makeSprite("playbutton01.png"), cover->getCenter());
    addButton(this, MyButton::createWithNode(cover), kCoverPosition, [this] { playStoryCallback(); });
}

void ShowStoryLayer::addSetParts() {
    const UserInfo* user = UserInfo::getInstance();
    // The author's own set and a set that is not for sale get no button, and buyButton_ stays
    // null. Code that uses it later has to check.
    if (story_.uid == user->uid || story_.isCharge != 1) return;
    const bool isBought = MySqlite::user()->isBuyStory(story_.storyId, user->uid);
    buyButton_ = MyButton::create(isBought ? Text::bought : Text::buy, "refusebtn01.png");
    buyButton_->setScale(kBuyScale);
    addButton(this, buyButton_, kBuyPosition, [this] { buyStoryCallback(); });
    buyButton_->setDisabledColor(Palette::kGrey);
    // A set already bought keeps its button, greyed and with the other caption, instead of losing
    // it.
    buyButton_->setEnabled(!isBought);
}

// The table

int ShowStoryLayer::countRows() const {
    // Two fixed rows stand before the members, so five members make seven rows.
    if (isSet()) return FirstMember + static_cast<int>(members_.size());
    // Three fixed rows stand before the comments, so four comments also make seven rows.
    return FirstComment + static_cast<int>(comments_.size());
}

// The first two rows have the same numbers in both tables, so one test serves both. Row 2 is the
// first member in a set but the comments' heading in a story, hence the test for a set must come
// before the one for the heading.
float ShowStoryLayer::rowHeight(int index) const {
    if (index == Facts) return isSet() ? kSetFactsHeight : kFactsHeight;
    // A closed brief takes at most two lines, 114 high; opened, one of five lines takes 285.
    // addBrief works out its top by the same rule, and the two must stay alike.
    if (index == Brief) return kUnit * (isBriefOpen_ ? briefLineCount() : std::min(briefLineCount(), 2));
    if (isSet()) return kMemberHeight;
    if (index == CommentsHeading) return kUnit;
    const auto& comment = comments_[index - FirstComment];
    // The text is laid out here just to count its lines. Two more units hold the sender and the
    // time: a comment of three lines gets 57 * 5 + 15 = 300.
    return kUnit * (makeLabel(comment.content, kCommentStyle)->getLineCount() + 2) + kCommentMargin;
}

void ShowStoryLayer::buildRow(Node* row, int index) {
    if (index == Facts) return isSet() ? addSetFacts(row) : addFacts(row);
    if (index == Brief) return addBrief(row);
    if (isSet()) return addMember(row, index - FirstMember);
    if (index == CommentsHeading) return addCommentsHeading(row);
    // The fixed rows are dealt with above, so the index is at least FirstComment here and the
    // difference cannot be negative.
    addComment(row, comments_[index - FirstComment]);
}

void ShowStoryLayer::addFacts(Node* row) {
    // Heights count from the row's foot: the five lines stand at 250, 195, 140, 85 and 30, in a
    // row 285 high.
    row->add(makeLabel(Text::authorCaption + ": " + story_.name, kFactStyle), {0, 250});
    addCounted(row, {0, 195}, Text::likesCaption, story_.upNum);
    addCounted(row, {340, 195}, Text::playsCaption, story_.readNum);
    row->add(makeLabel(Text::lengthCaption + ": " + StoryFacts::minutesAndSeconds(story_.durationInfo), kFactStyle),
             {0, 140});
    addRewards(row);
    row->add(makeLabel(Text::updatedCaption + ": " + StoryFacts::dateOf(story_.updateTime), kFactStyle), {0, 30});
}

void ShowStoryLayer::addRewards(Node* row) {
    constexpr float y = 85;
    if (rewards_.empty()) {
        row->add(makeLabel(Text::rewardsCaption + ": " + Text::noRewardsYet, kFactStyle), {0, y});
        return;
    }
    row->add(makeLabel(Text::rewardsCaption + ": ", kFactStyle), {0, y});
    // Either caption opens the same full list; the wording tells whether it holds more than the
    // three heads drawn here.
    const bool hasMore = rewards_.size() > kShownRewarders;
    auto* button = makeSmallButton(hasMore ? Text::moreRewards : Text::viewRewards, kRewardsScale);
    addButton(row, button, {600, y}, [this] { showRewardList(); });
    for (std::size_t i = 0; i < std::min<std::size_t>(rewards_.size(), kShownRewarders); ++i) {
        // The heads' middles fall at 275, 370 and 465, so the third ends at 500, before the button
        // at 600.
        const float x = kRewarderSize.width / 2 + 240 + (25 + kRewarderSize.width) * static_cast<float>(i);
        row->add(makeClippedHead(heads_.get(rewards_[i].rewardUid), kRewarderSize), {x, y});
    }
}

std::string ShowStoryLayer::briefText() const {
    return (isSet() ? Text::setBriefCaption : Text::briefCaption) + ": " + story_.storyBrief;
}

int ShowStoryLayer::briefLineCount() const {
    // The caption is part of the text that is measured, as it shares the first line. The lower
    // bound of 1 keeps the row from having no height.
    return std::max(makeLabel(briefText(), kWrappedStyle)->getLineCount(), 1);
}

void ShowStoryLayer::addBrief(Node* row) {
    const int lines = briefLineCount();
    const std::string text = briefText();
    // The dots and the button appear just for a closed brief of three lines or more; one of two
    // lines is shown whole.
    const bool isCut = !isBriefOpen_ && lines > 2;
    // The label hangs from its top left, so it starts at the row's full height and runs down.
    const float top = kUnit * (isBriefOpen_ ? lines : std::min(lines, 2));
    row->add(makeLabel(isCut ? cutBrief(text) : text, kWrappedStyle), {0, top});
    if (!isCut) return;
    auto* more = MenuItem::create(makeLabel(Text::showMore, kTextStyle.outlined(kWhite, 3)));
    // At a height of 30 the button sits on the lower of the two lines, where the cut text leaves
    // room.
    addButton(
        row, more, {600, 30}, [this] { readStoryBriefCallback(); }, 1);
}

void ShowStoryLayer::addCommentsHeading(Node* row) {
    // As the gifts' line says it, while there are none; else how many there are, which may lie below the panel's
    // room, under its scroll arrow.
    std::string count;
    // Until the comments have arrived the figure stays blank, so that the heading does not say
    // there are none.
    if (areCommentsKnown_)
        count = comments_.empty() ? std::string(Text::noCommentsYet) : std::to_string(comments_.size());
    row->add(makeLabel(Text::commentsCaption + ": " + count, kFactStyle.fit(kHeadingWidth, 57)), {0, 30});
    // The author gets no write button under their own story.
    if (story_.uid == UserInfo::getInstance()->uid) return;
    auto* write = makeSmallButton(Text::writeComment, kWriteScale);
    addButton(row, write, kWritePosition, [this] { writeCommentCallback(); });
}

void ShowStoryLayer::addComment(Node* row, const UserInfo::CommentInfo& comment) {
    const Size size = row->getContentSize();
    // The margin is at the row's foot: in a row of 300 the ground is 285 high with its middle at
    // 157.5.
    const Vec2 middle{size.width / 2, (size.height + kCommentMargin) / 2};
    row->add(makeNineSlice("setcellbg.png", {size.width, size.height - kCommentMargin}), middle);
    auto* content = row->add(makeLabel(comment.content, kCommentStyle), {kCommentMargin, middle.y});
    // Sender and time are placed from the text's real height, 25 beyond its upper and lower edge,
    // so they keep their distance however many lines it has.
    const float half = content->getHeight() / 2;
    row->add(makeLabel(Text::commentSenderCaption + ": " + comment.sendName, kTextStyle.fit(kWrapWidth)),
             {kCommentMargin, middle.y + half + 25});
    row->add(makeLabel(comment.createTime, kTextStyle.right().fit(kWrapWidth)),
             {size.width - kCommentMargin, middle.y - half - 25});
}

// Replies

void ShowStoryLayer::getCommentListSuccess(const std::vector<UserInfo::CommentInfo>& comments) {
    comments_ = comments;
    // Tells an answer without comments from no answer yet, which an empty list alone could not.
    areCommentsKnown_ = true;
}

void ShowStoryLayer::getCommentListFail() {
    Global::showInfo(Text::commentsFailed);
}

void ShowStoryLayer::getRewardListSuccess(const std::vector<UserInfo::RewardInfo>& rewards) {
    rewards_ = rewards;
    // The heads are asked for now, so that those that are missing are on their way when the row is drawn.
    for (const auto& reward : rewards_)
        if (!reward.rewardUid.empty()) heads_.get(reward.rewardUid);
}

void ShowStoryLayer::addReward(const UserInfo::RewardInfo& reward) {
    // The gift may be for another story than the one shown here.
    if (reward.storyId != story_.storyId) return;
    // The new gift goes to the front, so its giver is among the three heads drawn in the row.
    rewards_.insert(rewards_.begin(), reward);
    heads_.get(reward.rewardUid);
    if (table_) table_->reloadKeepingPlace();
}

void ShowStoryLayer::getRewardListFail() {
    Global::showInfo(Text::rewardsFailed);
}

void ShowStoryLayer::saveCommentSuccess(const UserInfo::CommentInfo& comment) {
    // The new comment becomes row FirstComment and the others move down by one.
    comments_.insert(comments_.begin(), comment);
    if (table_) table_->reloadData();
}

void ShowStoryLayer::setUpNum(const std::string& storyId, int upNum) {
    if (storyId != story_.storyId) return;
    story_.upNum = upNum;
    if (table_) table_->reloadKeepingPlace();
}

void ShowStoryLayer::reloadStoryTable(const StoryInfo& story) {
    story_ = story;
    if (table_) table_->reloadKeepingPlace();
}

// Buttons

void ShowStoryLayer::playStoryCallback() {
    // A second press while the player is open must not put another one on top.
    if (hasLayer<PlayStory>()) return;
    auto* player = showLayer(PlayStory::create(story_, catalogue_));
    // The lists that mark a played story grey hear of it.
    if (auto* rankings = findLayer<RanklistLayer>()) rankings->handBrowseListTo(*player);
    if (auto* list = findLayer<BoutiqueListLayer>()) list->handBrowseListTo(*player);
    if (auto* list = findLayer<StoryListLayer>()) list->handBrowseListTo(*player);
}

void ShowStoryLayer::showUserInfoCallback() {
    // Empty when the author's details could not be fetched; the head's button then does nothing.
    if (author_.uid.empty()) return;
    showLayer(ShowUserLayer::create(author_, head_, catalogue_));
}

void ShowStoryLayer::showRewardList() {
    showLayer(ShowGetRewardLayer::create(rewards_));
}

void ShowStoryLayer::readStoryBriefCallback() {
    // Both rowHeight and addBrief read this, so the reload makes the row taller and drops the dots
    // and the button together.
    isBriefOpen_ = true;
    table_->reloadKeepingPlace();
}

// A visitor, and a user whom the server has barred, may not comment; anyone else, where the author has not blocked
// them.
void ShowStoryLayer::writeCommentCallback() {
    const UserInfo* user = UserInfo::getInstance();
    if (user->isVisitor()) return Global::showInfo(Text::visitorCannotComment);
    if (user->isBlackUser == 1) return Global::showInfo(Text::blockedFromComments);
    if (story_.uid == user->uid) return openCommentDialog();
    // The answer arrives later and names neither story nor user, so this flag records that this
    // panel asked for it.
    isAwaitingBlockCheck_ = true;
    Global::getWaitTip();
    NetworkUtil::getInstance()->isBlackListUser(story_.uid, user->uid);
}

void ShowStoryLayer::getIsBlackUserSuccess(bool isBlocked) {
    // Reads the flag and clears it in one step: an answer that was not asked for here is dropped,
    // and one request cannot open two dialogs.
    if (!std::exchange(isAwaitingBlockCheck_, false)) return;
    Global::removeWaitTip();
    if (isBlocked) return Global::showInfo(Text::cannotCommentHere);
    openCommentDialog();
}

void ShowStoryLayer::getIsBlackUserFail() {
    if (!std::exchange(isAwaitingBlockCheck_, false)) return;
    Global::removeWaitTip();
    Global::showInfo(Text::networkError);
}

void ShowStoryLayer::openCommentDialog() {
    showLayer(WriteCommentLayer::create(story_.storyId, story_.uid));
}

// Story sets

void ShowStoryLayer::getStoryInfoSuccess(const StoryInfo& member) {
    // Members stand in the order in which their answers arrive. currentMember_ and the rows'
    // buttons are indices into this vector, so adding at the end keeps them valid.
    members_.push_back(member);
}

void ShowStoryLayer::getStoryInfoFail() {
    // The set is shown without this member, and the size in its facts counts just those that
    // arrived.
    Log::info("getStoryInfoFail: a member of {} is missing", story_.storyId);
}

void ShowStoryLayer::addSetFacts(Node* row) {
    row->add(makeLabel(Text::authorCaption + ": " + story_.name, kFactStyle), {0, 140});
    row->add(makeLabel(fmt::format("{}: {}", Text::setSizeCaption, members_.size()), kFactStyle), {0, 85});
    row->add(makeLabel(Text::updatedCaption + ": " + StoryFacts::dateOf(story_.updateTime), kFactStyle), {0, 30});
}

void ShowStoryLayer::addMember(Node* row, int index) {
    const StoryInfo& member = members_[index];
    const Size size = row->getContentSize();
    const float middle = (size.height + kCommentMargin) / 2;
    auto* ground =
        row->add(makeNineSlice("setcellbg.png", {size.width, size.height - kCommentMargin}), {size.width / 2, middle});
    // Marks the member played last, so a change of currentMember_ needs a reload to move the
    // colour.
    if (index == currentMember_) ground->setColor(kCurrentMember);
    row->add(StoryCover::create(member, kMemberCoverSize), {110, middle});
    row->add(RollingLabel::create(member.storyName, 360, 46, kMemberColor), {400, middle + 30});
    row->add(makeLabel(StoryFacts::dateOf(member.updateTime), kTextStyle.colored(kMemberColor)), {220, middle - 30});
    addButton(row, "playbutton01.png", {640, middle}, [this, index] { playCollectStoryCallback(index); });
}

void ShowStoryLayer::playCollectStoryCallback(int index) {
    if (hasLayer<PlayStory>()) return;
    showLayer(PlayStory::create(members_[index], catalogue_));
    // Set before the scroll, which takes both the marked row and its destination from it.
    currentMember_ = index;
    scrollToCurrentMember();
}

void ShowStoryLayer::scrollToCurrentMember() {
    // The reload moves the mark from the old row to the new one; then the table scrolls to that
    // row. For the member with index 3 this is row 5.
    table_->reloadKeepingPlace();
    table_->scrollToRow(FirstMember + currentMember_);
}

// Moves the open player to another member in the given direction. Without a table, a further
// member to play or an open player it leaves everything as it is.
void ShowStoryLayer::step(int direction) {
    if (!table_) return;
    const auto next = nextNarration(members_, currentMember_, direction);
    auto* player = findLayer<AbsoluteMusicLayer>();
    if (!next || !player) return;
    // Changed after the checks, so that the marked row stays the one that the player has.
    currentMember_ = *next;
    player->resetAndPlay(members_[currentMember_]);
    scrollToCurrentMember();
}

void ShowStoryLayer::buyStoryCallback() {
    TipLayer::create(TipKind::BuyStorySet, story_.price)->show();
}

void ShowStoryLayer::agreeBuyCollectStory() {
    // The price is in yuan and the payment in fen: a set at 12 is paid as 1200.
    Global::payRMB(story_.price * kFenPerYuan, PayKind::StorySet);
}

// Runs once the money is paid. It gathers the purchases, stores and sends them with the order
// through the wallet, and thanks the user a little later.
void ShowStoryLayer::buyStoryCollectSuccess(PayType payType) {
    removeLayer<TipLayer>();
    const UserInfo* user = UserInfo::getInstance();
    const std::string now = Global::getCompleteCurrentTime();
    // The set itself is the first purchase. Members the user already owns are left out below: with
    // three members, one of them owned, the list holds three purchases.
    std::vector<UserInfo::BuyStoryInfo> purchases{
        {.storyId = story_.storyId, .uid = story_.uid, .buyUid = user->uid, .buyTime = now}};
    const auto database = MySqlite::user();
    for (const std::string& id : StoryFacts::setMembers(story_.storyInfo))
        if (!database->isBuyStory(id, user->uid))
            purchases.push_back(
                {.storyId = id, .uid = story_.uid, .buyUid = user->uid, .buyTime = now, .type = BuyType::WithSet});

    const int money = story_.price * kFenPerYuan;
    Wallet::Change change{.sendsUserRecord = false};
    // This function and the one for sending refer to local variables, so they may run during
    // Wallet::apply but must not be kept beyond it.
    change.alsoStore = [&] {
        for (const auto& purchase : purchases)
            if (!database->isBuyStory(purchase.storyId, purchase.buyUid) && !database->insertBuyStory(purchase))
                return false;
        return true;
    };
    // The set's purchase and its members', then the order.
    const auto sendPurchases = [&] {
        // Used in two places: by the wallet as part of the change, and directly when the change
        // could not be applied.
        for (const auto& purchase : purchases) NetworkUtil::getInstance()->saveBuyStoryInfo(purchase);
    };
    change.alsoSend = sendPurchases;
    change.order = Wallet::newStoryOrder(story_, OrderType::StorySet, money, payType, now);
    change.isPaid = true;
    // Price and cash are both in fen, like the order's sum.
    change.report = {.kind = Wallet::Report::Kind::Pay,
                     .item = Text::analyticsStorySet + ":" + story_.storyName,
                     .price = static_cast<double>(money),
                     .cash = static_cast<double>(money),
                     .source = toInt(payType)};
    if (!Wallet::apply(change)) {
        // The money has gone all the same, so the server hears of what it bought.
        sendPurchases();
        return Global::showInfo(Text::purchaseNotKept);
    }
    scheduleOnce(
        "buy tip", [this](float) { showTipUpdate(); }, Global::kThanksSeconds);
}

void ShowStoryLayer::showTipUpdate() {
    Global::showInfo(Text::purchaseDone);
    // Null when the panel was built without a buy button.
    if (!buyButton_) return;
    buyButton_->setContent(Text::bought);
    buyButton_->setEnabled(false);
}
