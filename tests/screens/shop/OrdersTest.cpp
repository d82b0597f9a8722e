/*
 * Checks the state line that the order screen shows for a recommendation. One story per status
 * goes into the visitor's local database, then the screen is handed order replies directly, each
 * naming a story by its id. The orders built here set no status, so the expected text has to come
 * from the stored story.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "model/Text.h"
#include "screens/shop/OrderLayer.h"
#include "storage/MySqlite.h"
#include "support/UiTest.h"
#include "ui/Layers.h"

namespace {

class Orders : public UiTest {
protected:
    Orders() {
        SpriteFrameCache::addSheet("shop/shop.plist");
        uid_ = TestDatabases::signInVisitor();
    }

    // The id doubles as the story's name. A failed insert is reported but leaves only this helper,
    // so the calling test runs on.
    void addOwnStory(const std::string& storyId, RecommendStatus status) {
        UserInfo::StoryInfo story;
        story.uid = uid_;
        story.storyId = storyId;
        story.storyName = storyId;
        story.recommendStatus = status;
        ASSERT_TRUE(MySqlite::user()->insertStoryInfo(story));
    }

    // The story's id fills both title and detail, and is all that ties the order to a stored
    // story.
    static UserInfo::OrderInfo recommendation(const std::string& storyId) {
        return {.title = storyId,
                .detail = storyId,
                .money = 500,
                .time = "2026-12-28 10:00:00",
                .type = OrderType::Recommendation,
                .currency = OrderCurrency::Money};
    }

    std::string uid_;
};

// The state line of a recommendation follows the story's state, a rewarded one included.
TEST_F(Orders, ARecommendationShowsTheStateOfItsStory) {
    const struct {
        RecommendStatus status;
        TextId state;
    } cases[] = {
        {RecommendStatus::Requested, Text::recommendationPending},
        {RecommendStatus::Reviewing, Text::recommendationPending},
        {RecommendStatus::Granted, Text::recommendationAccepted},
        {RecommendStatus::Rewarded, Text::recommendationRewarded},
    };
    // Ids are built from the status number, so a status of value 2 would give "s2"; the loop below
    // rebuilds the same ids.
    for (const auto& [status, state] : cases) addOwnStory(fmt::format("s{}", toInt(status)), status);
    auto* orders = showLayer(OrderLayer::create());
    for (const auto& [status, state] : cases) {
        // Each reply holds a single order, and its line is looked for with no frame stepped in
        // between.
        orders->getOrderListSuccess({recommendation(fmt::format("s{}", toInt(status)))});
        const std::string line = std::string(Text::orderRecommendationStateField) + std::string(state);
        EXPECT_TRUE(findShown(line)) << line;
    }
    // A story that is not on this device names no state.
    orders->getOrderListSuccess({recommendation("elsewhere")});
    EXPECT_TRUE(findShown(std::string(Text::orderRecommendationStateField)));
}

}  // namespace
