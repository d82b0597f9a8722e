// The chosen comment on the right of the comments screen: what it says, its story or the user of a rating, and, for one
// written to the user, its report or the button that makes one.
#include <algorithm>

#include "items/StoryCover.h"
#include "protocol/NetworkUtil.h"
#include "screens/discovery/StoryFacts.h"
#include "screens/playback/PlayStory.h"
#include "screens/social/CommentLayer.h"
#include "screens/social/TipoffLayer.h"
#include "ui/Kit.h"
#include "ui/ListView.h"

namespace {

constexpr Color kBlue{0, 97, 153};
constexpr TextStyle kDetailStyle = TextStyle{46, kBlue}.left();
constexpr Vec2 kHeadingPosition{835, 490};
constexpr float kTextGap = 25;
// A rating has no line for the time of an update, so its words start higher: the heading moves
// from 490 to 570, and the text below it from 465 to 545.
constexpr float kRatingRise = 80;
constexpr TextStyle kContentStyle = TextStyle{42, kBlue}.topLeft().wrap(720).lineHeight(52).fit(720, 300);

constexpr Vec2 kStoryNamePosition{1100, 730};
constexpr Vec2 kCoverPosition{950, 680};
constexpr Size kCoverSize{275, 155};
constexpr Vec2 kAuthorPosition{1100, 670};
constexpr Vec2 kLengthPosition{1100, 610};
constexpr Vec2 kUpdatedPosition{835, 550};
// Only the first 19 characters of the time are shown; a shorter or empty one passes through substr
// whole.
constexpr std::size_t kTimeLength = 19;

constexpr Vec2 kPartyHeadPosition{920, 670};
constexpr Vec2 kPartyNamePosition{1000, 670};

constexpr Vec2 kReportPosition{1470, 110};
constexpr float kReportScale = 0.78f;
// Above the button that goes to the next comment.
constexpr Vec2 kReportedPosition{1260, 145};
constexpr Vec2 kHandledPosition{1445, 100};
constexpr TextStyle kReportStateStyle = TextStyle{42, Palette::kStateWaiting};

}  // namespace

// Everything under commentInfoNode is thrown away and built anew for each comment. Forgetting the
// awaited uid keeps a late record from putting the previous comment's user beside this one.
void CommentLayer::showCommentInfo(const CommentInfo& comment, const StoryInfo& story, bool isReceived) {
    commentInfoNode->removeAllChildren();
    awaitedHonorUid_.clear();
    const Vec2 heading = kHeadingPosition + Vec2{0, comment.type == CommentType::Rating ? kRatingRise : 0};
    commentInfoNode->add(makeLabel(Text::commentHeading + ":", kDetailStyle.fit(600)), heading);
    commentInfoNode->add(makeLabel(comment.content, kContentStyle), heading - Vec2{0, kTextGap});
    if (isReceived) addReportState(comment);

    // The party shown is the other side: the sender of a rating received, the addressee of one
    // sent. A comment of neither kind shows its words alone.
    if (comment.type == CommentType::Rating) {
        if (isReceived) {
            showRatingParty(comment.sendUid, comment.sendName);
        } else {
            showRatingParty(comment.receiveCommentUid, comment.receiveName);
        }
    } else if (comment.type == CommentType::OnStory) {
        showCommentInfoSuccess(story);
    }
}

// Called for received comments only. An unreported one gets the button, a reported one the pending
// note, and both later states share the same note. Any other status adds nothing.
void CommentLayer::addReportState(const CommentInfo& comment) {
    switch (comment.tipoffStatus) {
        case ReportStatus::None: {
            auto* button = MyButton::create(Text::report, "refusebtn01.png");
            button->setScale(kReportScale);
            Menu* menu = addMenuTo(commentInfoNode);
            // The callback holds its own copy of the comment, because the one referred to here may
            // be a local of the caller that is gone by the time the button is pressed.
            addButton(menu, button, kReportPosition, [this, comment] { reportCallback(comment); });
            // Kept so that tipoffSumbitSuccess can swap the button for the pending note without
            // rebuilding the pane.
            reportMenu_ = menu;
            break;
        }
        case ReportStatus::Reported:
            commentInfoNode->add(makeLabel(Text::reportPending, kReportStateStyle.wrap(550)), kReportedPosition);
            break;
        case ReportStatus::Checked:
        case ReportStatus::Settled:
            commentInfoNode->add(
                makeLabel(Text::reportHandled, kReportStateStyle.colored(Palette::kStateDone).wrap(220)),
                kHandledPosition);
            break;
        default: break;
    }
}

// The story may be an empty one, when the lookup by id found none; the labels then show their
// captions without values.
void CommentLayer::showCommentInfoSuccess(const StoryInfo& story) {
    commentInfoNode->add(makeLabel(story.storyName, kDetailStyle.fit(460)), kStoryNamePosition);
    commentInfoNode->add(StoryCover::create(story, kCoverSize), kCoverPosition);
    addButton(commentInfoNode, "playbutton01.png", kCoverPosition, [this, story] { playStoryCallback(story); });
    commentInfoNode->add(makeLabel(Text::commentAuthorCaption + ": " + story.name, kDetailStyle.fit(460)),
                         kAuthorPosition);
    commentInfoNode->add(
        makeLabel(Text::lengthField + StoryFacts::minutesAndSeconds(story.durationInfo), kDetailStyle.fit(460)),
        kLengthPosition);
    commentInfoNode->add(
        makeLabel(Text::updatedCaption + ": " + story.updateTime.substr(0, kTimeLength), kDetailStyle.fit(720)),
        kUpdatedPosition);
}

// The other user of a rating. Their badges come with their record, which is asked for once.
void CommentLayer::showRatingParty(const std::string& uid, const std::string& name) {
    // honorList keeps the records that have arrived, so choosing the same user again draws the
    // badges at once and asks nothing.
    if (const UserData* record = getUserHonorFromList(uid)) {
        addHeadBox(uid, record->isVIP, record->isHallOfFameUser);
    } else {
        // Drawn without badges for now; getUserHonorSuccess replaces it when the record comes.
        addHeadBox(uid, 0, 0);
        // Set before the request, since both reply handlers ignore an answer while no uid is
        // awaited.
        awaitedHonorUid_ = uid;
        Global::getWaitTip();
        NetworkUtil::getInstance()->getFriendInfoById(uid);
    }
    commentInfoNode->add(makeLabel(name, kDetailStyle.fit(560)), kPartyNamePosition);
}

void CommentLayer::addHeadBox(const std::string& uid, int isVIP, int isHallOfFame) {
    // The pane is not rebuilt when a record arrives, so the earlier head has to go first or two
    // would lie on top of each other.
    if (Node* old = partyHead_) old->removeFromParent();
    partyHead_ = commentInfoNode->add(makeHeadPicture(headList.get(uid), {130, 130}, isVIP, isHallOfFame),
                                      kPartyHeadPosition, 1);
}

// The result points into honorList, so don't hold it across a change to that list. Null means that
// no record has come for this user yet.
const CommentLayer::UserData* CommentLayer::getUserHonorFromList(const std::string& uid) const {
    const auto entry = std::ranges::find(honorList, uid, &UserData::uid);
    return entry == honorList.end() ? nullptr : &*entry;
}

void CommentLayer::getUserHonorSuccess(const UserData& user) {
    if (awaitedHonorUid_.empty()) return;
    Global::removeWaitTip();
    if (!getUserHonorFromList(user.uid)) honorList.push_back(user);
    // The exchange ends the wait and yields the uid that was awaited, in one step. The record of
    // any other user is still kept in the list, but redraws nothing.
    if (user.uid == std::exchange(awaitedHonorUid_, {})) addHeadBox(user.uid, user.isVIP, user.isHallOfFameUser);
}

// The head without badges stays. Nothing enters honorList, so showing this user again sends a new
// request.
void CommentLayer::getUserHonorFail() {
    if (awaitedHonorUid_.empty()) return;
    awaitedHonorUid_.clear();
    Global::removeWaitTip();
}

void CommentLayer::playStoryCallback(const StoryInfo& story) {
    // One player at a time: a second press while it is up is ignored.
    if (hasLayer<PlayStory>()) return;
    // The player is handed the address of this screen's own list of browsed stories and both
    // tables, not copies of them.
    auto* player = showLayer(PlayStory::create(story, itemInfoList));
    player->setBrowseListAndTable(this, &browseStoryIdList, {sendTable, receiveTable});
}

void CommentLayer::reportCallback(const CommentInfo& comment) {
    showLayer(TipoffLayer::create(comment));
}

void CommentLayer::tipoffSumbitSuccess(const CommentInfo& comment) {
    // The button is replaced on the spot, as nothing else redraws the pane at this point.
    if (Node* menu = reportMenu_) {
        menu->removeFromParent();
        commentInfoNode->add(makeLabel(Text::reportPending, kReportStateStyle.wrap(550)), kReportedPosition);
    }
    const auto entry = std::ranges::find(receiveCommentList, comment.commentId, &CommentInfo::commentId);
    if (entry == receiveCommentList.end()) return;
    // The list has to learn of it too: showSelected draws from receiveCommentList, and an old
    // status there would bring the button back. The values come from `comment`, so the caller must
    // have set them already.
    entry->tipoffStatus = comment.tipoffStatus;
    entry->tipoffDesc = comment.tipoffDesc;
}
