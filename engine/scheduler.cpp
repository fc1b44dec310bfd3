// Scheduler: one step a frame over every node's actions, then its timers.
// Both lists keep the order in which entries were added; dead entries are skipped and freed
// once the step is over, so an action or timer may stop itself, its node or anything else.
#include "engine/scheduler.h"

#include <algorithm>
#include <limits>

namespace qv {

namespace {
constexpr unsigned long long kNotArmed = std::numeric_limits<unsigned long long>::max();
}

// An entry counts from the frame after the one in which it was added or its node started running.
bool Scheduler::isArmed(const Node& n, unsigned long long armedAt) const {
    return n.isRunning() && armedAt < frame_;
}

// ---------------------------------------------------------------------------------------------
// Actions

Action* Scheduler::addAction(Node& target, ActionPtr action) {
    if (!action) return nullptr;
    action->startWith(target);
    auto e = std::make_unique<ActionEntry>();
    e->target = &target;
    e->action = std::move(action);
    e->armedAt = target.isRunning() ? frame_ : kNotArmed;
    Action* raw = e->action.get();
    actions_.push_back(std::move(e));
    ++live_[&target];
    return raw;
}

void Scheduler::removeAction(const Node& target, const Action* action) {
    if (!action || !live_.contains(&target)) return;
    for (auto& e : actions_)
        if (!e->dead && e->target == &target && e->action.get() == action) return kill(*e);
}

void Scheduler::removeAllActions(const Node& target) {
    if (!live_.contains(&target)) return;
    for (auto& e : actions_)
        if (!e->dead && e->target == &target) kill(*e);
}

int Scheduler::actionCount(const Node& target) const {
    if (!live_.contains(&target)) return 0;
    return static_cast<int>(std::count_if(actions_.begin(), actions_.end(), [&](const auto& e) {
        return !e->dead && e->target == &target;
    }));
}

void Scheduler::kill(ActionEntry& e) {
    if (e.dead) return;
    e.dead = true;
    if (--live_[e.target] == 0) live_.erase(e.target);
    if (!stepping_) e.action.reset();   // during a step it may be the one running: freed afterwards
}

// ---------------------------------------------------------------------------------------------
// Timers

void Scheduler::addTimer(Node& target, const std::string& key, TimerFn fn, double interval, bool once,
                         bool whileLeaving) {
    if (hasTimer(target, key)) return;   // the pending timer keeps its original due time
    if (target.isLeaving() && !whileLeaving) return;   // a screen's timers end with it
    auto e = std::make_unique<TimerEntry>();
    e->target = &target;
    e->key = key;
    e->fn = std::move(fn);
    e->interval = std::max(0.0, interval);
    e->once = once;
    e->whileLeaving = whileLeaving;
    e->armedAt = target.isRunning() ? frame_ : kNotArmed;
    timers_.push_back(std::move(e));
    ++live_[&target];
}

void Scheduler::removeTimer(const Node& target, const std::string& key) {
    if (!live_.contains(&target)) return;
    for (auto& e : timers_)
        if (!e->dead && e->target == &target && e->key == key) return kill(*e);
}

void Scheduler::removeAllTimers(const Node& target) {
    if (!live_.contains(&target)) return;
    for (auto& e : timers_)
        if (!e->dead && e->target == &target) kill(*e);
}

bool Scheduler::hasTimer(const Node& target, const std::string& key) const {
    if (!live_.contains(&target)) return false;
    return std::any_of(timers_.begin(), timers_.end(), [&](const auto& e) {
        return !e->dead && e->target == &target && e->key == key;
    });
}

void Scheduler::kill(TimerEntry& e) {
    if (e.dead) return;
    e.dead = true;
    if (--live_[e.target] == 0) live_.erase(e.target);
    if (!stepping_) e.fn = nullptr;     // during a step it may be the one running: freed afterwards
}

// ---------------------------------------------------------------------------------------------
// Node life

void Scheduler::nodeStarted(const Node& node) {
    if (!live_.contains(&node)) return;
    for (auto& e : actions_)
        if (!e->dead && e->target == &node) e->armedAt = frame_;
    for (auto& e : timers_)
        if (!e->dead && e->target == &node) e->armedAt = frame_;
}

void Scheduler::nodeLeaving(const Node& node) {
    if (!live_.contains(&node)) return;
    for (auto& e : timers_)
        if (!e->dead && e->target == &node && !e->whileLeaving) kill(*e);
}

void Scheduler::nodeStopped(const Node& node) { removeAllTimers(node); }

void Scheduler::nodeDestroyed(const Node& node) {
    removeAllActions(node);
    removeAllTimers(node);
}

// ---------------------------------------------------------------------------------------------
// The step. Indices, not iterators: call-backs may add entries (which wait for the next frame).

void Scheduler::beginFrame() { ++frame_; }

void Scheduler::step(double dt) {
    stepping_ = true;
    for (size_t i = 0; i < actions_.size(); ++i) {
        ActionEntry& e = *actions_[i];
        if (e.dead || !isArmed(*e.target, e.armedAt)) continue;
        e.action->step(*e.target, dt);
        if (e.action->isDone()) kill(e);
    }
    for (size_t i = 0; i < timers_.size(); ++i) {
        TimerEntry& e = *timers_[i];
        if (e.dead || !isArmed(*e.target, e.armedAt)) continue;
        e.elapsed += dt;
        e.sinceFired += dt;
        if (!isDue(e.elapsed, e.interval)) continue;
        const float passed = static_cast<float>(e.sinceFired);
        e.sinceFired = 0;
        if (e.once) {
            TimerFn fn = std::move(e.fn);
            kill(e);              // first, so the call-back may schedule the same key again
            if (fn) fn(passed);
        } else {
            e.elapsed = e.interval > 0 ? e.elapsed - e.interval : 0;   // keeps the rhythm
            if (e.fn) e.fn(passed);
        }
    }
    stepping_ = false;
    compact();
}

void Scheduler::compact() {
    std::erase_if(actions_, [](const auto& e) { return e->dead; });
    std::erase_if(timers_, [](const auto& e) { return e->dead; });
}

void Scheduler::reset() {
    actions_.clear();
    timers_.clear();
    live_.clear();
    frame_ = 0;
    stepping_ = false;
}

}  // namespace qv
