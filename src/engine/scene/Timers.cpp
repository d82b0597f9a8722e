/*
 * Runs callbacks at set intervals, in the order in which they were scheduled. A step walks a copy
 * of the list, so a callback may schedule, unschedule or clear while it runs; a removed entry is
 * flagged, which keeps that step from calling it.
 */
#include "engine/scene/Timers.h"

#include <algorithm>

#include "engine/scene/Director.h"

void Timers::schedule(const TimerKey& key, Callback callback, float interval, int repeat) {
    unschedule(key);
    timers_.push_back(std::make_shared<Timer>(Timer{key.value, std::move(callback), interval, repeat}));
}

void Timers::scheduleOnce(const TimerKey& key, Callback callback, float delay) {
    schedule(key, std::move(callback), delay, 0);
}

void Timers::unschedule(const TimerKey& key) {
    std::erase_if(timers_, [&](const auto& timer) { return timer->isCancelled = timer->key == key.value; });
}

void Timers::clear() {
    for (const auto& timer : timers_) timer->isCancelled = true;
    timers_.clear();
}

bool Timers::isScheduled(const TimerKey& key) const {
    return std::ranges::any_of(timers_, [&](const auto& timer) { return timer->key == key.value; });
}

void Timers::step(float dt, const std::function<bool()>& mayRun) {
    const auto snapshot = timers_;
    for (const auto& timer : snapshot) {
        if (mayRun && !mayRun()) return;
        if (timer->isCancelled) continue;
        timer->elapsed += dt;
        if (timer->elapsed < timer->interval - kTimeTolerance) continue;

        // One run per step at most: with an interval of 0.5 and a dt of 2 the callback runs once
        // and gets 2.
        const float period = std::max(timer->interval, dt);
        timer->elapsed -= period;
        // Removed before the call, so that the callback can schedule its own key anew.
        if (timer->repeatsLeft == 0) std::erase(timers_, timer);
        if (timer->repeatsLeft > 0) --timer->repeatsLeft;
        timer->callback(period);
    }
}
