// Who hears of lists of stories and of their tags.
#include "routing/replies/Routes.h"
#include "routing/replies/SceneReceivers.h"
#include "screens/discovery/BoutiqueScene.h"
#include "screens/discovery/CheckStoryLayer.h"
#include "screens/discovery/HallOfFameLayer.h"
#include "screens/discovery/RanklistLayer.h"
#include "screens/discovery/RecommendedDailyLayer.h"
#include "screens/discovery/SearchLayer.h"
#include "screens/discovery/ShowUserLayer.h"
#include "screens/editor/ChooseClassifyLayer.h"
#include "screens/editor/EditorHost.h"
#include "screens/editor/UiLayer.h"
#include "screens/playback/BedtimeStoryLayer.h"
#include "screens/reading/ReadLayer.h"
#include "screens/social/FriendLayer.h"
#include "ui/Layers.h"

namespace {

// The search and the picker each end the delivery, the search first. Only when neither is open do
// the tags go on to the editor's overlay and the reader.
void getClassifyListCallback(const std::vector<UserInfo::StoryTagInfo>& tags) {
    if (auto* search = findLayer<SearchLayer>()) return search->getClassifyListSuccess(tags);
    if (auto* picker = findLayer<ChooseClassifyLayer>()) return picker->getClassifyListSuccess(tags);
    // There is no return here on purpose of the flow: the overlay and the reader can both take the
    // same tags, while the two screens above shut out whatever follows them.
    if (auto* overlay = findUiLayer()) overlay->getClassifyListSuccess(tags);
    if (auto* reader = findLayer<ReadLayer>()) reader->getClassifyListSuccess(tags);
}

// Of the receivers of tags, the picker alone is told of a failure, and here an open search does
// not stand in its way.
void getClassifyListFail() {
    if (auto* picker = findLayer<ChooseClassifyLayer>()) picker->getClassifyListFail();
}

// A user's page comes first; a failure goes to the search first, and to the friends' card last.
void getUserStoryListCallback(const std::vector<UserInfo::StoryInfo>& stories) {
    // One screen at most takes the stories, the first that is found. With a user's page and the
    // search both open, the page gets them and the search hears nothing.
    if (auto* page = findLayer<ShowUserLayer>()) return page->showPlayerInfoSuccess(stories);
    if (auto* search = findLayer<SearchLayer>()) return search->showPlayerInfoSuccess(stories);
    if (auto* friends = findLayer<FriendLayer>()) return friends->showPlayerInfoSuccess(stories);
    if (auto* hall = findLayer<HallOfFameLayer>()) hall->showUserStoryListSuccess(stories);
}

// The order differs from that of the stories: search, hall, page, friends. With the page and the
// search both open, stories reach the page but a failure reaches the search, so a change to one
// order does not carry over to the other.
void getUserStoryListFail() {
    if (auto* search = findLayer<SearchLayer>()) return search->showPlayerInfoFail();
    if (auto* hall = findLayer<HallOfFameLayer>()) return hall->showUserStoryListFail();
    if (auto* page = findLayer<ShowUserLayer>()) return page->showPlayerInfoFail();
    if (auto* friends = findLayer<FriendLayer>()) friends->showPlayerInfoFail();
}

// Users found by name go to the search, and also to the friends' screen when it is open.
void getUserListByNameCallback(const std::vector<UserInfo::UserData>& users) {
    // Neither line returns, so the two screens are independent and both are served when both are
    // open.
    if (auto* search = findLayer<SearchLayer>()) search->searchUserSuccess(users);
    if (auto* friends = findLayer<FriendLayer>()) friends->searchUserSuccess(users);
}

void getUserListByNameFail() {
    // A failed search for stories ends in this same method, so the search layer isn't told which
    // kind of search failed.
    if (auto* search = findLayer<SearchLayer>()) search->searchFail();
    if (auto* friends = findLayer<FriendLayer>()) friends->searchFail();
}

using Ranking = RanklistLayer::Ranking;

// A reply that can't be read counts as a failure, so that the rankings do not wait for it.
template <Ranking ranking>
void rankingCallback(const RankingPage& page) {
    // The ranking is a template argument because the handler is passed only the page. Each request
    // therefore gets a function of its own that already knows which ranking it fills.
    auto* rankings = findLayer<RanklistLayer>();
    // Without the rankings, the best of them are what the search recommends.
    if (!rankings && ranking == Ranking::Best) {
        // The other rankings skip this block and are dropped below when their layer is closed. For
        // the search only an unreadable page is a failure; the other kinds go on with the page's
        // stories.
        auto* search = findLayer<SearchLayer>();
        if (!search) return;
        if (page.kind == RankingPage::Kind::Unreadable) return search->getRecommendRanklistFail();
        return search->getRecommendRanklistSuccess(page.stories);
    }
    if (!rankings) return;
    switch (page.kind) {
        case RankingPage::Kind::Stories:
            // The stories are added before storiesArrived is called, so the layer can find them in
            // the list when it is told. Copying appends: with 10 stories already delivered, a page
            // of 10 makes 20. Nothing here empties the list or looks for duplicates.
            std::ranges::copy(page.stories, std::back_inserter(RanklistLayer::deliveredOf(ranking)));
            return rankings->storiesArrived(ranking);
        // A refusal keeps a call of its own, whereas an unreadable page ends in requestFail, just
        // as a failed request does in rankingFail.
        case RankingPage::Kind::Refused: return rankings->storiesRefused(ranking);
        case RankingPage::Kind::Unreadable: return rankings->requestFail(ranking);
    }
}

// Follows the same choice of screen as rankingCallback: the open rankings come first, and only the
// failure of Best can fall through to the search. The failures of the other rankings end here when
// the rankings are closed.
template <Ranking ranking>
void rankingFail() {
    if (auto* rankings = findLayer<RanklistLayer>()) return rankings->requestFail(ranking);
    if (auto* search = findLayer<SearchLayer>(); search && ranking == Ranking::Best) search->getRecommendRanklistFail();
}

}  // namespace

// Fills in the table's story list entries, one handler for the reply and one for the failure. The
// screens are looked up inside the handlers, when a reply comes in, so a route can be set before
// its screen exists.
void routeStoryListReplies(ReplyTable& replies) {
    // The user's own stories.
    replies.getMyStoryList.onReply =
        toEach<toSynchro<&SynchroDataScene::receiveStoryInfo>, toBook<&ReplayLayer::getMyStoryListSuccess>>;
    // Names the same two receivers as the reply above, the synchro scene and the book, so neither
    // is left out when the list fails.
    replies.getMyStoryList.onFailure = toEach<countForSynchro, toBook<&ReplayLayer::getMyStoryListFail>>;

    // A user's published stories.
    replies.getUserStoryList.onReply = getUserStoryListCallback;
    replies.getUserStoryList.onFailure = getUserStoryListFail;

    // The hall of fame.
    replies.getHallofameList.onReply = toLayer<HallOfFameLayer, &HallOfFameLayer::getHallOfFameSuccess>;
    replies.getHallofameList.onFailure = toLayer<HallOfFameLayer, &HallOfFameLayer::getHallOfFameFail>;

    // The featured stories.
    replies.getBoutiqueStoryList.onReply = toScene<BoutiqueScene, &BoutiqueScene::getStoryListSuccess>;
    replies.getBoutiqueStoryList.onFailure = toScene<BoutiqueScene, &BoutiqueScene::getStoryListFail>;

    // The picks of the day.
    replies.getRecommendedDaily.onReply =
        toLayer<RecommendedDailyLayer, &RecommendedDailyLayer::getStoryCollectListSuccess>;
    replies.getRecommendedDaily.onFailure =
        toLayer<RecommendedDailyLayer, &RecommendedDailyLayer::getStoryCollectListFail>;

    // The searches by name.
    replies.getStoryListByName.onReply = toLayer<SearchLayer, &SearchLayer::searchStorySuccess>;
    replies.getStoryListByName.onFailure = toLayer<SearchLayer, &SearchLayer::searchFail>;
    // Needs functions of its own, unlike the search for stories above, because two screens may
    // take the users.
    replies.getUserListByName.onReply = getUserListByNameCallback;
    replies.getUserListByName.onFailure = getUserListByNameFail;

    // Stories to review.
    replies.getCheckStoryList.onReply = toLayer<CheckStoryLayer, &CheckStoryLayer::getCheckStoryListSuccess>;
    replies.getCheckStoryList.onFailure = toLayer<CheckStoryLayer, &CheckStoryLayer::getCheckStoryListFail>;

    // The rankings, and a like from a row.
    replies.nominate.onReply = rankingCallback<Ranking::Best>;
    replies.nominate.onFailure = rankingFail<Ranking::Best>;
    replies.upNum.onReply = rankingCallback<Ranking::Liked>;
    replies.upNum.onFailure = rankingFail<Ranking::Liked>;
    replies.updateTime.onReply = rankingCallback<Ranking::Newest>;
    replies.updateTime.onFailure = rankingFail<Ranking::Newest>;
    replies.reward.onReply = rankingCallback<Ranking::Rewarded>;
    replies.reward.onFailure = rankingFail<Ranking::Rewarded>;
    constexpr auto likeResult = toLayer<RanklistLayer, &RanklistLayer::upStoryResult>;
    // One method takes both outcomes, with the bound bool as its first argument. The bound handler
    // holds its own copy of likeResult, so it stays valid after this function's local constant is
    // gone.
    replies.saveUpInfo.onReply = std::bind_front(likeResult, true);
    replies.saveUpInfo.onFailure = std::bind_front(likeResult, false);

    // Tags, and the stories that carry them.
    replies.getClassifySearchList.onReply = [](const std::vector<UserInfo::StoryInfo>& stories) {
        // An open search takes the stories and ends the delivery; the bedtime layer is tried only
        // without it. The failure below keeps the same order, so it goes to the screen that would
        // have had the stories.
        if (auto* search = findLayer<SearchLayer>()) return search->getClassifyStoryListSuccess(stories);
        toLayer<BedtimeStoryLayer, &BedtimeStoryLayer::getBedtimeStoryListSuccess>(stories);
    };
    replies.getClassifySearchList.onFailure = [] {
        if (auto* search = findLayer<SearchLayer>()) return search->getClassifyStoryListFail();
        toLayer<BedtimeStoryLayer, &BedtimeStoryLayer::getBedtimeStoryListFail>();
    };
    replies.getClassifyList.onReply = getClassifyListCallback;
    replies.getClassifyList.onFailure = getClassifyListFail;
}
