// The scheduled callbacks of one owner, each under a key.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A name, or the member function that the timer calls.
struct TimerKey {
    std::string value;

    TimerKey(const char* name) : value(name) {}
    TimerKey(std::string name) : value(std::move(name)) {}
    template <class Owner>
    TimerKey(void (Owner::*method)(float)) : value(sizeof method, '\0') {
        std::memcpy(value.data(), &method, sizeof method);
    }
};

class Timers {
public:
    // Gets the seconds since its last run.
    using Callback = std::function<void(float)>;
    static constexpr int kForever = -1;

    // Runs every `interval` seconds (0: every step), `repeat` + 1 times. Scheduling a key again keeps one entry, which
    // starts anew.
    void schedule(const TimerKey& key, Callback callback, float interval, int repeat = kForever);
    void scheduleOnce(const TimerKey& key, Callback callback, float delay);
    void unschedule(const TimerKey& key);
    void clear();
    bool isScheduled(const TimerKey& key) const;
    bool isEmpty() const { return timers_.empty(); }

    // Stops early once `mayRun` says no: a callback may pause or remove the owner.
    void step(float dt, const std::function<bool()>& mayRun = nullptr);

private:
    struct Timer {
        std::string key;
        Callback callback;
        float interval = 0;
        int repeatsLeft = 0;
        double elapsed = 0;
        bool isCancelled = false;
    };

    std::vector<std::shared_ptr<Timer>> timers_;
};
