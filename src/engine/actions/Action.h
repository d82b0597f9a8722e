// Something that happens to a node over time. Ready-made ones are in Actions.h; a new one derives from TimedAction.
#pragma once

#include <memory>

class Node;

class Action {
public:
    virtual ~Action() = default;

    // A finished action can begin again.
    void begin(Node* target);
    // Returns the part of `dt` that is left over once the action is done.
    virtual float advance(float dt) = 0;
    // Early or on time; later calls do nothing.
    void end();
    bool isDone() const { return isDone_; }

protected:
    virtual void startWithTarget(Node* /*target*/) {}
    virtual void stop() {}
    Node* getTarget() const { return target_; }

private:
    virtual void rewind() {}

    Node* target_ = nullptr;
    bool isDone_ = true;
};

using ActionPtr = std::unique_ptr<Action>;

enum class Ease { Linear, In, Out, InOut, BackIn, BackOut };

float applyEase(Ease ease, float fraction);

class TimedAction : public Action {
public:
    explicit TimedAction(float duration, Ease ease = Ease::Linear) : duration_(duration), ease_(ease) {}

    float advance(float dt) final;
    float getDuration() const { return duration_; }

protected:
    // From 0 to 1; the last call has exactly 1.
    virtual void update(float fraction) = 0;

private:
    void rewind() final { elapsed_ = 0; }

    float duration_;
    Ease ease_;
    double elapsed_ = 0;
};
