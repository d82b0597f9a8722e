// One playing of one story, in any player: the read count, the browse history, the trial and the purchase.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/scene/Node.h"
#include "model/records/StoryInfo.h"

// Whether the signed-in user may play all of it: it is their own, free or bought.
bool canReadStory(const Record::StoryInfo& story);
// The file of an audio or video story, or its address on the server when the device lacks it.
std::string mediaSourceOf(const Record::StoryInfo& story);
// The story that the narration player goes on to from the one at `at` of a list, `direction` (1 or -1) places round
// and past those that it cannot play: a video, a book, or one not bought. `at` is -1 while none is chosen, so that the
// first step either way lands on an end. Nothing when the list holds no story to play.
std::optional<int> nextNarration(std::span<const Record::StoryInfo> stories, int at, int direction);
// How much of a paid story of that length plays for nothing.
int trialSecondsOf(int seconds);

class StoryVisit {
public:
    // `controller` is the PlayStory that opened the player. The editor's preview has none.
    StoryVisit(Record::StoryInfo story, Node* controller) : story_(std::move(story)), controller_(controller) {}

    const Record::StoryInfo& getStory() const { return story_; }
    bool isTrial() const { return isTrial_; }

    // The story begins to play. Only the first call counts.
    void saveBrowseStoryInfo();
    // Asks whether to buy the story. The player has silenced it.
    void offerPurchase() const;
    // The payment has gone through. False when the device could not keep the purchase: the trial goes on.
    [[nodiscard]] bool buy(PayType payType);

    // The player goes on with another story.
    void changeTo(Record::StoryInfo story);
    // The player is leaving, and the controller goes with it. A reader reports its play itself, as a reading.
    void end(bool reportsPlay = true);

private:
    void countRead();
    void reportPlay();

    Record::StoryInfo story_;
    Weak<Node> controller_;
    bool isTrial_ = false;
    // In milliseconds since 1970.
    std::optional<std::int64_t> begunAt_;
};
