// Composite actions: sequence, spawn, repeat, repeat forever, and the easing wrappers.
// Time left over when a child finishes carries into the next child (or the next cycle), so a
// repeated cycle keeps its rhythm however the frame interval divides it.
// Trap: easing wraps an interval action (it maps progress); a wrapped composite would not move.
#include <algorithm>
#include <limits>
#include <vector>

#include "engine/actions.h"
#include "engine/easing.h"
#include "engine/node.h"

namespace qv::act {

namespace {

double totalDuration(const std::vector<ActionPtr>& steps) {
    double d = 0;
    for (const auto& s : steps) d += s->duration();
    return d;
}

double longestDuration(const std::vector<ActionPtr>& parts) {
    double d = 0;
    for (const auto& p : parts) d = std::max(d, p->duration());
    return d;
}

// Each child starts when the sequence reaches it, and takes the time the one before left over.
class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : Action(totalDuration(steps)), steps_(std::move(steps)) {}

    double step(Node& n, double dt) override {
        if (isDone()) return dt;
        double left = dt;
        while (index_ < steps_.size()) {
            Action& a = *steps_[index_];
            if (!started_) {
                a.startWith(n);
                started_ = true;
            }
            const double rest = a.step(n, left);
            if (rest < 0) return -1;
            ++index_;
            started_ = false;
            left = rest;
        }
        markDone();
        return left;
    }

private:
    void start(Node&) override {
        index_ = 0;
        started_ = false;
    }
    void update(Node&, float) override {}   // stepped, not mapped
    std::vector<ActionPtr> steps_;
    size_t index_ = 0;      // the child running now
    bool started_ = false;  // whether it has captured its start values
};

class Spawn final : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> parts) : Action(longestDuration(parts)), parts_(std::move(parts)) {}

    double step(Node& n, double dt) override {
        if (isDone()) return dt;
        elapsed_ += dt;
        bool all = true;
        for (auto& p : parts_) {
            if (!p->isDone()) p->step(n, dt);
            all = all && p->isDone();
        }
        if (!all) return -1;
        markDone();
        return std::max(0.0, elapsed_ - duration());
    }

private:
    void start(Node& n) override {
        for (auto& p : parts_) p->startWith(n);
    }
    void update(Node&, float) override {}
    std::vector<ActionPtr> parts_;
};

// times < 0: for ever. A cycle that takes no time runs once a step, never in a tight loop.
class Repeat final : public Action {
public:
    Repeat(ActionPtr inner, int times)
        : Action(times < 0 ? std::numeric_limits<double>::infinity() : inner->duration() * times),
          inner_(std::move(inner)), times_(times) {}

    double step(Node& n, double dt) override {
        if (isDone()) return dt;
        if (times_ == 0) {
            markDone();
            return dt;
        }
        double left = dt;
        while (true) {
            const double rest = inner_->step(n, left);
            if (rest < 0) return -1;
            ++count_;
            if (times_ > 0 && count_ >= times_) {
                markDone();
                return rest;
            }
            inner_->startWith(n);
            if (times_ < 0 && inner_->duration() <= 0) return -1;
            left = rest;
        }
    }

private:
    void start(Node& n) override {
        count_ = 0;
        if (times_ != 0) inner_->startWith(n);
    }
    void update(Node&, float) override {}
    ActionPtr inner_;
    int times_ = 1;
    long long count_ = 0;   // cycles completed
};

class Ease final : public Action {
public:
    Ease(ActionPtr inner, float (*curve)(float)) : Action(inner->duration()), inner_(std::move(inner)), curve_(curve) {}
private:
    void start(Node& n) override { inner_->startWith(n); }
    void update(Node& n, float t) override { updateInner(*inner_, n, curve_(t)); }
    ActionPtr inner_;
    float (*curve_)(float) = nullptr;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_unique<Sequence>(std::move(steps)); }
ActionPtr spawn(std::vector<ActionPtr> parts) { return std::make_unique<Spawn>(std::move(parts)); }
ActionPtr repeat(ActionPtr inner, int times) { return std::make_unique<Repeat>(std::move(inner), std::max(0, times)); }
ActionPtr repeatForever(ActionPtr inner) { return std::make_unique<Repeat>(std::move(inner), -1); }
ActionPtr easeBackOut(ActionPtr inner) { return std::make_unique<Ease>(std::move(inner), &easing::backOut); }
ActionPtr easeBackInOut(ActionPtr inner) { return std::make_unique<Ease>(std::move(inner), &easing::backInOut); }

}  // namespace qv::act
