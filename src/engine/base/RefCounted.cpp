#include "engine/base/RefCounted.h"

#include <vector>

namespace {

// Never destroyed, because caches let go of their objects while the process exits.
std::vector<RefCounted*>& candidates() {
    static auto* instance = new std::vector<RefCounted*>;
    return *instance;
}

}  // namespace

RefCounted::RefCounted() {
    candidates().push_back(this);
}

void RefCounted::release() {
    if (--count_ == 0 && !std::exchange(awaitsCollection_, true)) candidates().push_back(this);
}

std::weak_ptr<void> RefCounted::lifeline() {
    if (!lifeline_) lifeline_ = std::make_shared<bool>();
    return lifeline_;
}

void RefCounted::collect() {
    // A destructor lets go of its children, which then make up the next round.
    while (!candidates().empty()) {
        for (auto* object : std::exchange(candidates(), {})) {
            if (object->count_ > 0) {
                object->awaitsCollection_ = false;
                continue;
            }
            object->lifeline_.reset();
            delete object;
        }
    }
}
