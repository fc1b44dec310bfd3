// Action: a timed change of a node, stepped from outside once a frame.
// It captures its start values when it starts (when run, or when a sequence reaches it), maps
// progress t = min(1, elapsed / duration) to values, and reports the time left over when it ends,
// which sequences and repeats hand to their next child. A duration of 0 completes on its first step.
// Not for: scheduling call-backs without a node (see Node::scheduleOnce).
#pragma once

#include <memory>

namespace qv {

class Node;

class Action {
public:
    explicit Action(double duration) : duration_(duration) {}
    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    double duration() const { return duration_; }   // seconds; composites compute theirs
    bool isDone() const { return done_; }

    // Engine side. startWith captures start values; step advances by dt seconds and returns the
    // time left over when the action has finished in this step (>= 0), or a negative value.
    void startWith(Node& target);
    virtual double step(Node& target, double dt);

protected:
    virtual void start(Node&) {}
    virtual void update(Node& target, float t) = 0;   // t in 0..1
    void setDuration(double d) { duration_ = d; }
    void markDone() { done_ = true; }
    // Wrappers (easing) apply an inner action's progress directly.
    static void updateInner(Action& inner, Node& target, float t) { inner.update(target, t); }
    double elapsed_ = 0;                              // seconds since start

private:
    double duration_ = 0;
    bool done_ = false;
};

using ActionPtr = std::unique_ptr<Action>;

// The one rule for "due", shared by actions, timers and transitions: elapsed time in double with
// a tiny tolerance, so 60 steps of 1/60 s complete a 1 s action on the 60th step.
inline bool isDue(double elapsed, double duration) { return elapsed + 1e-9 >= duration; }

}  // namespace qv
