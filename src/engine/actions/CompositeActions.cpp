// The actions that are made of other actions. Any step may stop the whole, by removing the node for instance.
#include <algorithm>

#include "engine/actions/Actions.h"

namespace Act {
namespace {

// Ending the whole ends its parts too. Parts that have finished or never begun count as done and
// ignore it.
class Composite : public Action {
public:
    explicit Composite(std::vector<ActionPtr> parts) : parts_(std::move(parts)) {}

protected:
    void stop() override {
        for (const auto& part : parts_) part->end();
    }

    std::vector<ActionPtr> parts_;
};

// Plays its parts in turn for a number of rounds; `repeat` and `forever` are sequences of one
// part.
class Sequence : public Composite {
public:
    static constexpr int kForever = -1;

    Sequence(std::vector<ActionPtr> parts, int rounds) : Composite(std::move(parts)), rounds_(rounds) {}

    float advance(float dt) override {
        // With nothing to play it ends at once and gives back the whole step.
        if (parts_.empty() || rounds_ == 0) end();
        while (!isDone()) {
            // What one part leaves over goes to the next: after `delay(1)`, a step of 1.1 s gives
            // the following fade its first 0.1 s.
            dt = parts_[index_]->advance(dt);
            // The part may have ended this sequence, so that is checked before going on to begin
            // another part.
            if (isDone() || !parts_[index_]->isDone()) return 0;

            index_ = (index_ + 1) % parts_.size();
            // `round_` counts up from 0 and so does not meet `kForever`, which is -1.
            if (index_ == 0 && ++round_ == rounds_) break;
            parts_[index_]->begin(getTarget());
            // One round a step at most, or an endless row of instant actions would never return.
            if (index_ == 0) return 0;
        }
        end();
        return dt;
    }

private:
    void startWithTarget(Node* target) override {
        index_ = 0;
        round_ = 0;
        if (!parts_.empty()) parts_.front()->begin(target);
    }

    int rounds_;
    int round_ = 0;
    std::size_t index_ = 0;
};

class Together : public Composite {
public:
    using Composite::Composite;

    float advance(float dt) override {
        // The part that finishes last leaves the least. In a step of 1.2 s, parts of 1 s and 0.3 s
        // leave 0.2 and 0.9, so 0.2 is passed on; an unfinished part makes it 0.
        float leftOver = dt;
        for (const auto& part : parts_)
            if (!part->isDone()) leftOver = std::min(leftOver, part->advance(dt));
        if (std::ranges::all_of(parts_, &Action::isDone)) end();
        return leftOver;
    }

private:
    void startWithTarget(Node* target) override {
        for (const auto& part : parts_) part->begin(target);
    }
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> actions) {
    return std::make_unique<Sequence>(std::move(actions), 1);
}

ActionPtr together(std::vector<ActionPtr> actions) {
    return std::make_unique<Together>(std::move(actions));
}

ActionPtr repeat(ActionPtr action, int times) {
    // A negative count becomes 0, since -1 would repeat forever.
    return std::make_unique<Sequence>(listOf(std::move(action)), std::max(times, 0));
}

ActionPtr forever(ActionPtr action) {
    return std::make_unique<Sequence>(listOf(std::move(action)), Sequence::kForever);
}

}  // namespace Act
