// Scheduler: the actions and timers of every node, stepped once a frame (engine internal).
// Actions run in the order they were run, then timers fire in the order they were scheduled.
// Anything added or (re)started in a frame (or between frames) is first stepped in the next
// frame, whichever frame step it came from; entries of nodes that are not running wait and
// start counting when their node starts running. While a node's scene is being left its actions
// go on and its timers end, except the ones that animate it (whileLeaving).
// Removal during a step is safe: entries are marked dead and freed after the step.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/action.h"
#include "engine/node.h"

namespace qv {

class Scheduler {
public:
    // Actions
    Action* addAction(Node& target, ActionPtr action);   // captures its start values now
    void removeAction(const Node& target, const Action* action);   // a stale pointer is harmless
    void removeAllActions(const Node& target);
    int actionCount(const Node& target) const;

    // Timers, keyed per node. Adding a key already pending on the node does nothing, and so does
    // adding one to a leaving node unless it is whileLeaving.
    void addTimer(Node& target, const std::string& key, TimerFn fn, double interval, bool once,
                  bool whileLeaving = false);
    void removeTimer(const Node& target, const std::string& key);
    void removeAllTimers(const Node& target);
    bool hasTimer(const Node& target, const std::string& key) const;

    // Node life
    void nodeStarted(const Node& node);   // its waiting entries start counting from the next step
    void nodeLeaving(const Node& node);   // its timers end, but those that go on while leaving
    void nodeStopped(const Node& node);   // all its timers end; its actions wait
    void nodeDestroyed(const Node& node); // everything of it goes

    void beginFrame();                    // at the start of every frame, paused or not
    void step(double dt);                 // frame step 3: actions, then due timers
    void reset();

private:
    struct ActionEntry {
        Node* target = nullptr;
        ActionPtr action;
        unsigned long long armedAt = 0;   // the frame it started in: stepped from the next one
        bool dead = false;
    };
    struct TimerEntry {
        Node* target = nullptr;
        std::string key;
        TimerFn fn;
        double interval = 0;              // seconds; 0: every frame (or next frame when once)
        bool once = false;
        bool whileLeaving = false;
        double elapsed = 0;               // seconds counted towards the next firing
        double sinceFired = 0;            // seconds since scheduled or last fired (the dt passed)
        unsigned long long armedAt = 0;
        bool dead = false;
    };
    bool isArmed(const Node& n, unsigned long long armedAt) const;
    void kill(ActionEntry& e);
    void kill(TimerEntry& e);
    void compact();

    std::vector<std::unique_ptr<ActionEntry>> actions_;
    std::vector<std::unique_ptr<TimerEntry>> timers_;
    std::unordered_map<const Node*, int> live_;   // live entries per node: skips nodes without any
    unsigned long long frame_ = 0;                // frames begun so far
    bool stepping_ = false;
};

}  // namespace qv
