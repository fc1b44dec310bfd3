// Node: tree, transforms, running state, and the hand-over of actions, timers and listeners to
// the services. A node's destructor takes its actions, timers and listeners with it.
#include "engine/node.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/dispatcher.h"
#include "engine/engine.h"
#include "engine/scheduler.h"

namespace qv {

namespace {
unsigned long long gAddCounter = 0;   // order of adding, across the whole tree
}

Node::Node() = default;

Node::~Node() {
    dispatcher().removeListenersOf(*this);
    scheduler().nodeDestroyed(*this);
}

// ---------------------------------------------------------------------------------------------
// Tree

void Node::attachChild(std::unique_ptr<Node> child, int z, int tag) {
    if (!child) return;
    Node* raw = child.get();
    raw->parent_ = this;
    raw->z_ = z;
    if (tag != -1) raw->tag_ = tag;
    raw->addOrder_ = ++gAddCounter;
    children_.push_back(std::move(child));
    if (running_) raw->setRunning(true);
    if (leaving_) raw->setLeaving();   // added to a scene being left: it is left with it
}

std::vector<Node*> Node::childrenInDrawOrder() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    std::stable_sort(out.begin(), out.end(), [](const Node* a, const Node* b) {
        if (a->z_ != b->z_) return a->z_ < b->z_;
        return a->addOrder_ < b->addOrder_;
    });
    return out;
}

Node* Node::childByTag(int tag) const {
    for (const auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

void Node::removeFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    if (it == siblings.end()) return;
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    setRunning(false);
    director().retire(std::move(self));
}

Node* Node::root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

// ---------------------------------------------------------------------------------------------
// Transform. Normal nodes: the anchor point sits at the position. Layers and scenes: the content
// rectangle's corner sits at the position and the anchor is only the pivot.

Affine Node::localTransform() const {
    const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    const Vec2 at = ignoreAnchorForPosition_ ? position_ + pivot : position_;
    // Unrotated (nearly every node, every hit test): the same numbers without the trigonometry.
    if (rotation_ == 0) return {scaleX_, 0, 0, scaleY_, at.x - scaleX_ * pivot.x, at.y - scaleY_ * pivot.y};
    return Affine::translation(at.x, at.y) * Affine::rotationClockwise(rotation_) *
           Affine::scaling(scaleX_, scaleY_) * Affine::translation(-pivot.x, -pivot.y);
}

Affine Node::worldTransform() const {
    Affine t = localTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->localTransform() * t;
    return t;
}

Rect Node::boundingBox() const {
    return localTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

Vec2 Node::toNodeSpace(Vec2 world) const { return worldTransform().inverse().apply(world); }
Vec2 Node::toWorldSpace(Vec2 local) const { return worldTransform().apply(local); }

// ---------------------------------------------------------------------------------------------
// Appearance

void Node::setOpacity(int o) { opacity_ = std::clamp(o, 0, 255); }

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Running. Children follow their parent; the hooks run for every node, whatever they override.

void Node::setRunning(bool running) {
    if (running_ == running) return;
    std::vector<Node*> kids;
    for (const auto& c : children_) kids.push_back(c.get());
    if (running) {
        running_ = true;
        scheduler().nodeStarted(*this);
        onEnter();
        for (Node* k : kids)
            if (k->parent_ == this) k->setRunning(true);
    } else {
        onExit();
        for (Node* k : kids)
            if (k->parent_ == this) k->setRunning(false);
        running_ = false;
        leaving_ = false;
        scheduler().nodeStopped(*this);
    }
}

void Node::setLeaving() {
    if (!running_ || leaving_) return;
    leaving_ = true;
    scheduler().nodeLeaving(*this);
    for (const auto& c : children_) c->setLeaving();
}

void Node::onEnter() {}
void Node::onExit() {}

// ---------------------------------------------------------------------------------------------
// Actions and timers live in the scheduler.

Action* Node::runAction(std::unique_ptr<Action> action) { return scheduler().addAction(*this, std::move(action)); }
void Node::stopAction(Action* action) { scheduler().removeAction(*this, action); }
void Node::stopAllActions() { scheduler().removeAllActions(*this); }
int Node::runningActionCount() const { return scheduler().actionCount(*this); }

void Node::scheduleOnce(const std::string& key, TimerFn fn, double delay) {
    scheduler().addTimer(*this, key, std::move(fn), delay, true);
}
void Node::schedule(const std::string& key, TimerFn fn, double interval) {
    scheduler().addTimer(*this, key, std::move(fn), interval, false);
}
void Node::scheduleAnimation(const std::string& key, TimerFn fn) {
    scheduler().addTimer(*this, key, std::move(fn), 0, false, true);
}
void Node::unschedule(const std::string& key) { scheduler().removeTimer(*this, key); }
void Node::unscheduleAll() { scheduler().removeAllTimers(*this); }
bool Node::isScheduled(const std::string& key) const { return scheduler().hasTimer(*this, key); }

// ---------------------------------------------------------------------------------------------
// Listeners live in the dispatcher.

void Node::addTouchListener(TouchListener listener) { dispatcher().addTouchListener(*this, std::move(listener)); }
void Node::addKeyListener(KeyListener listener) { dispatcher().addKeyListener(*this, std::move(listener)); }

}  // namespace qv
