// Reference counting for nodes and textures. An object that nobody holds at the end of a frame is destroyed then and
// never earlier, so a plain pointer is good for the rest of the frame in which it was obtained.
#pragma once

#include <memory>
#include <utility>

class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    int getReferenceCount() const { return count_; }

    // Destroys every object that nobody holds. The director does this at the end of each step.
    static void collect();

protected:
    // Only ever through `new`, on the main thread.
    RefCounted();
    virtual ~RefCounted() = default;

private:
    template <class>
    friend class Strong;
    template <class>
    friend class Weak;

    void retain() { ++count_; }
    void release();
    std::weak_ptr<void> lifeline();

    int count_ = 0;
    bool awaitsCollection_ = true;
    std::shared_ptr<void> lifeline_;
};

// Keeps its object alive.
template <class T>
class Strong {
public:
    Strong(T* object = nullptr) : object_(object) {
        if (object_) counted()->retain();
    }
    Strong(const Strong& other) : Strong(other.object_) {}
    Strong(Strong&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~Strong() {
        if (object_) counted()->release();
    }
    Strong& operator=(Strong other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    RefCounted* counted() const { return object_; }

    T* object_;
};

// Turns null when its object is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object) {
        if (object) lifeline_ = static_cast<RefCounted*>(object)->lifeline();
    }

    T* get() const { return lifeline_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> lifeline_;
};

// Two-phase creation, for `create` functions: null when `init` refuses.
template <class T, class... Args>
T* createAndInit(Args&&... args) {
    auto* object = new T;
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}
