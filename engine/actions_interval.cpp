// Interval actions: changes spread over a duration. Each captures its start values in start()
// (when run, or when a sequence reaches it) and maps progress t in 0..1 to values in update().
#include <cmath>
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace qv::act {

namespace {

class MoveTo final : public Action {
public:
    MoveTo(double d, Vec2 to) : Action(d), to_(to) {}
private:
    void start(Node& n) override { from_ = n.position(); }
    void update(Node& n, float t) override { n.setPosition(lerp(from_, to_, t)); }
    Vec2 from_{}, to_{};
};

// Relative: whatever else moved the node since the last step is kept, so moves-by running at
// the same time add up (three quick page turns travel three pages).
class MoveBy final : public Action {
public:
    MoveBy(double d, Vec2 delta) : Action(d), delta_(delta) {}
private:
    void start(Node& n) override { from_ = last_ = n.position(); }
    void update(Node& n, float t) override {
        from_ = from_ + (n.position() - last_);
        last_ = from_ + delta_ * t;
        n.setPosition(last_);
    }
    Vec2 from_{}, last_{}, delta_{};
};

class ScaleTo final : public Action {
public:
    ScaleTo(double d, float sx, float sy) : Action(d), toX_(sx), toY_(sy) {}
private:
    void start(Node& n) override { fromX_ = n.scaleX(); fromY_ = n.scaleY(); }
    void update(Node& n, float t) override {
        n.setScale(fromX_ + (toX_ - fromX_) * t, fromY_ + (toY_ - fromY_) * t);
    }
    float fromX_ = 1, fromY_ = 1, toX_ = 1, toY_ = 1;
};

// The short way round: the turn is brought into -180..180 degrees; it ends exactly on `to`.
class RotateTo final : public Action {
public:
    RotateTo(double d, float to) : Action(d), to_(to) {}
private:
    void start(Node& n) override {
        from_ = n.rotation();
        turn_ = std::fmod(to_ - from_, 360.0f);
        if (turn_ > 180) turn_ -= 360;
        if (turn_ < -180) turn_ += 360;
    }
    void update(Node& n, float t) override { n.setRotation(t >= 1 ? to_ : from_ + turn_ * t); }
    float from_ = 0, to_ = 0, turn_ = 0;   // degrees, clockwise
};

class RotateBy final : public Action {
public:
    RotateBy(double d, float by) : Action(d), by_(by) {}
private:
    void start(Node& n) override { from_ = n.rotation(); }
    void update(Node& n, float t) override { n.setRotation(from_ + by_ * t); }
    float from_ = 0, by_ = 0;   // degrees, clockwise
};

// Linear travel with a parabola per jump on top: height h * 4f(1 - f) for each jump's fraction f.
class JumpTo final : public Action {
public:
    JumpTo(double d, Vec2 to, float height, int jumps) : Action(d), to_(to), height_(height), jumps_(std::max(1, jumps)) {}
private:
    void start(Node& n) override { from_ = n.position(); }
    void update(Node& n, float t) override {
        const float f = t >= 1 ? 0 : std::fmod(t * jumps_, 1.0f);
        const Vec2 base = lerp(from_, to_, t);
        n.setPosition(base.x, base.y + height_ * 4 * f * (1 - f));
    }
    Vec2 from_{}, to_{};
    float height_ = 0;   // points
    int jumps_ = 1;
};

class Delay final : public Action {
public:
    explicit Delay(double d) : Action(d) {}
private:
    void update(Node&, float) override {}
};

// Frame k shows from k * delay until (k + 1) * delay; the last frame stays when it ends.
class Animate final : public Action {
public:
    Animate(std::vector<std::string> frames, double delay)
        : Action(delay * static_cast<double>(frames.size())), frames_(std::move(frames)) {}
private:
    void start(Node&) override { shown_ = -1; }
    void update(Node& n, float t) override {
        auto* sprite = dynamic_cast<Sprite*>(&n);
        if (!sprite || frames_.empty()) return;
        const int last = static_cast<int>(frames_.size()) - 1;
        int k = last;
        // A tolerance far below one frame interval, so k * delay on the dot shows frame k.
        if (t < 1) k = std::min(last, static_cast<int>(std::floor(t * static_cast<float>(frames_.size()) + 1e-4f)));
        if (k == shown_) return;
        shown_ = k;
        sprite->setPicture(frames_[static_cast<size_t>(k)]);
    }
    std::vector<std::string> frames_;
    int shown_ = -1;     // frame on the sprite now
};

}  // namespace

ActionPtr moveTo(double duration, Vec2 to) { return std::make_unique<MoveTo>(duration, to); }
ActionPtr moveBy(double duration, Vec2 delta) { return std::make_unique<MoveBy>(duration, delta); }
ActionPtr scaleTo(double duration, float s) { return std::make_unique<ScaleTo>(duration, s, s); }
ActionPtr scaleTo(double duration, float sx, float sy) { return std::make_unique<ScaleTo>(duration, sx, sy); }
ActionPtr rotateTo(double duration, float degrees) { return std::make_unique<RotateTo>(duration, degrees); }
ActionPtr rotateBy(double duration, float degrees) { return std::make_unique<RotateBy>(duration, degrees); }
ActionPtr jumpTo(double duration, Vec2 to, float height, int jumps) {
    return std::make_unique<JumpTo>(duration, to, height, jumps);
}
ActionPtr delay(double duration) { return std::make_unique<Delay>(duration); }
ActionPtr animate(std::vector<std::string> frames, double delayPerFrame) {
    return std::make_unique<Animate>(std::move(frames), delayPerFrame);
}

}  // namespace qv::act
