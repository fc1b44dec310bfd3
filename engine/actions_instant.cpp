// Instant actions: duration 0, so they take effect on their first step (the frame after they
// are run, or the moment a sequence reaches them).
#include <functional>

#include "engine/actions.h"
#include "engine/node.h"

namespace qv::act {

namespace {

class Show final : public Action {
public:
    Show() : Action(0) {}
private:
    void update(Node& n, float) override { n.setVisible(true); }
};

class Hide final : public Action {
public:
    Hide() : Action(0) {}
private:
    void update(Node& n, float) override { n.setVisible(false); }
};

class Place final : public Action {
public:
    explicit Place(Vec2 to) : Action(0), to_(to) {}
private:
    void update(Node& n, float) override { n.setPosition(to_); }
    Vec2 to_{};
};

class Call final : public Action {
public:
    explicit Call(std::function<void()> fn) : Action(0), fn_(std::move(fn)) {}
private:
    void update(Node&, float) override {
        if (fn_) fn_();
    }
    std::function<void()> fn_;
};

}  // namespace

ActionPtr show() { return std::make_unique<Show>(); }
ActionPtr hide() { return std::make_unique<Hide>(); }
ActionPtr place(Vec2 to) { return std::make_unique<Place>(to); }
ActionPtr call(std::function<void()> fn) { return std::make_unique<Call>(std::move(fn)); }

}  // namespace qv::act
