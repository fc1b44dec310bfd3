// Node: the scene graph's element. Transform, tree, actions, timers and input listeners.
// A parent owns its children; addChild returns a pointer that stays valid while the node is in
// the tree. Removal is deferred: a removed node is destroyed at the end of the frame, so a
// call-back may remove its own node safely.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace qv {

class Action;
struct TouchListener;
struct KeyListener;

using TimerFn = std::function<void(float dt)>;   // dt: seconds since the timer last fired (or was scheduled)

class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Identity (written to the simulator's dump)
    virtual const char* typeName() const { return "node"; }           // "node", "scene", "layer", "sprite", ...
    const std::string& className() const { return className_; }       // game layers and panels: their class
    void setClassName(std::string name) { className_ = std::move(name); }

    // Tree
    template <class T>
    T* addChild(std::unique_ptr<T> child, int z = 0, int tag = -1) {   // ties in z: order of adding
        T* raw = child.get();
        attachChild(std::move(child), z, tag);
        return raw;
    }
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }   // order of adding
    std::vector<Node*> childrenInDrawOrder() const;     // by z-order, ties by order of adding
    Node* childByTag(int tag) const;                   // first child with this tag, or null
    void removeFromParent();                           // destroyed at the end of the frame
    Node* root();                                      // topmost ancestor (the scene when in one)

    // Transform. Rotation in degrees, clockwise positive.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size s) { contentSize_ = s; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    // Layers and scenes: the position is the bottom-left corner whatever the anchor; the anchor
    // is then only the pivot of scale and rotation.
    bool ignoresAnchorForPosition() const { return ignoreAnchorForPosition_; }
    void setIgnoresAnchorForPosition(bool on) { ignoreAnchorForPosition_ = on; }

    Affine localTransform() const;      // node space -> parent space
    Affine worldTransform() const;      // node space -> world (scene) space
    Rect boundingBox() const;           // content rectangle under the local transform, in parent space
    Vec2 toNodeSpace(Vec2 world) const; // undoes every ancestor's transform and this node's own
    Vec2 toWorldSpace(Vec2 local) const;

    // Appearance
    int opacity() const { return opacity_; }                 // 0..255
    void setOpacity(int o);                                 // clamped to 0..255
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool isVisibleInTree() const;                            // it and all its ancestors are visible
    int localZOrder() const { return z_; }
    void setLocalZOrder(int z) { z_ = z; }
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

    // Running: a node runs while it is part of the running scene, or of the scene being left
    // while its transition runs; that one is leaving too: its actions and self-animation go on,
    // its timers have ended, and it gets no input.
    bool isRunning() const { return running_; }
    bool isLeaving() const { return leaving_; }

    // Actions: several may run at once, applied each frame in the order they were run.
    Action* runAction(std::unique_ptr<Action> action);   // returns the action while it runs
    void stopAction(Action* action);                     // a stale pointer is harmless
    void stopAllActions();
    int runningActionCount() const;

    // Timers, keyed by the operation's name. Scheduling a key that is already pending does
    // nothing: the pending timer keeps its original due time.
    void scheduleOnce(const std::string& key, TimerFn fn, double delay);   // seconds; 0 = next frame
    void schedule(const std::string& key, TimerFn fn, double interval = 0); // 0 = every frame
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;

    // Input listeners, owned by the dispatcher and removed with this node. Delivery order follows
    // the scene graph, topmost drawn node first.
    void addTouchListener(TouchListener listener);
    void addKeyListener(KeyListener listener);

protected:
    virtual void onEnter();   // started running; children follow
    virtual void onExit();    // stopped running; its timers end here
    // Every frame, and on while the node's scene is being left (its other timers end then):
    // for nodes that animate themselves, as the actions of a leaving scene go on.
    void scheduleAnimation(const std::string& key, TimerFn fn);

private:
    friend class Director;
    void attachChild(std::unique_ptr<Node> child, int z, int tag);
    void setRunning(bool running);
    void setLeaving();        // running nodes only; ends with setRunning(false)

    std::string className_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    unsigned long long addOrder_ = 0;     // tie-break of equal z-orders

    Vec2 position_{};
    Vec2 anchor_{0.5f, 0.5f};
    Size contentSize_{};
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;                  // degrees, clockwise
    bool ignoreAnchorForPosition_ = false;
    int opacity_ = 255;
    bool visible_ = true;
    int z_ = 0;
    int tag_ = -1;                        // -1: untagged
    bool running_ = false;
    bool leaving_ = false;
};

}  // namespace qv
