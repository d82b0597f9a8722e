/*
 * Shows a story set's card and fetches its episodes with one request each. Every reply, good or
 * bad, lowers awaitedCount_, and the list appears when it reaches zero.
 */
#include "screens/playback/BedtimeStorySetLayer.h"

#include "items/StoryCover.h"
#include "model/Strings.h"
#include "protocol/NetworkUtil.h"
#include "ui/Kit.h"
#include "ui/ScreenRegistry.h"

namespace {

constexpr Size kCardSize{560, 640};
constexpr Size kCoverSize{480, 360};
constexpr TextStyle kBriefStyle = TextStyle{40, Palette::kBrown}.wrap(kCoverSize.width).fit(kCoverSize.width, 170);

}  // namespace

REGISTER_SCREEN(BedtimeStorySetLayer,
                {.open = [] { showLayer(BedtimeStorySetLayer::create(ScreenRegistry::sampleStory())); }});

BedtimeStorySetLayer::BedtimeStorySetLayer(const StoryInfo& set) : NightList(set.storyName, "nightback.png") {
    auto* card = panel_->add(makeNineSlice("nightpanel.png", kCardSize), kSideCenter);
    card->add(StoryCover::create(set, kCoverSize), {kCardSize.width / 2, 420});
    card->add(makeLabel(set.storyBrief, kBriefStyle), {kCardSize.width / 2, 125});

    // The list of episodes may end in a separator.
    std::string_view list = set.storyInfo;
    if (list.ends_with(',')) list.remove_suffix(1);
    const auto episodeIds = Global::strSeparateToVector(list, ",");
    // Set before the first request, since replies are only accepted while the count is above zero.
    awaitedCount_ = episodeIds.size();
    Global::getWaitTip();
    for (const std::string& id : episodeIds) NetworkUtil::getInstance()->getStoryInfoByIdOther(id);
    // No reply will come to show an empty list.
    if (episodeIds.empty()) showStories();
}

void BedtimeStorySetLayer::getStoryInfoSuccess(const StoryInfo& story) {
    // Episodes are listed in the order their replies arrive.
    if (awaitedCount_ > 0) stories_.push_back(story);
    countReply();
}

void BedtimeStorySetLayer::getStoryInfoFail() {
    countReply();
}

// Failures count as well: with three episodes and one failure, the list opens with two instead of
// waiting on.
void BedtimeStorySetLayer::countReply() {
    if (awaitedCount_ > 0 && --awaitedCount_ == 0) showStories();
}
