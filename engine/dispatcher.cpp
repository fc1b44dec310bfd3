// Dispatcher: queues input between frames and delivers it at the start of the next one.
// Listeners are found by id at each call and their call-back is copied before it runs, so a
// call-back may add or remove listeners (or nodes) freely: removed ones are simply skipped.
#include "engine/dispatcher.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/engine.h"

namespace qv {

namespace {

const char* phaseName(TouchPhase p) {
    switch (p) {
    case TouchPhase::Began: return "down";
    case TouchPhase::Moved: return "move";
    case TouchPhase::Ended: return "up";
    case TouchPhase::Cancelled: return "cancel";
    }
    return "down";
}

// Screen points in the trace, rid of the float noise of the view round trip (117.849976 -> 117.85).
double toThousandths(double v) { return std::round(v * 1000) / 1000; }

// Topmost drawn first: children above the node (z >= 0, later ones first), then the node,
// then the children drawn beneath it (z < 0).
void collectTopmostFirst(const Node& node, std::unordered_map<const Node*, size_t>& rank) {
    const std::vector<Node*> kids = node.childrenInDrawOrder();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if ((*it)->localZOrder() >= 0) collectTopmostFirst(**it, rank);
    rank.emplace(&node, rank.size());
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if ((*it)->localZOrder() < 0) collectTopmostFirst(**it, rank);
}

// Ids of the live listeners of running nodes in the running scene, topmost node first; the
// listeners of one node in the order they were added.
template <class Entry>
std::vector<unsigned long long> deliveryOrder(const std::vector<Entry>& entries, const Scene* running) {
    std::vector<std::pair<size_t, unsigned long long>> ranked;
    if (!running || entries.empty()) return {};
    std::unordered_map<const Node*, size_t> rank;
    collectTopmostFirst(*running, rank);
    for (const Entry& e : entries) {
        if (!e.owner || !e.owner->isRunning()) continue;
        auto it = rank.find(e.owner);
        if (it != rank.end()) ranked.emplace_back(it->second, e.id);
    }
    std::sort(ranked.begin(), ranked.end());
    std::vector<unsigned long long> ids;
    for (const auto& r : ranked) ids.push_back(r.second);
    return ids;
}

template <class Entry>
Entry* findLive(std::vector<Entry>& entries, unsigned long long id) {
    for (Entry& e : entries)
        if (e.id == id) return e.owner && e.owner->isRunning() ? &e : nullptr;
    return nullptr;
}

}  // namespace

void Dispatcher::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    trace::emit("dispatch", {{"on", on}});
}

void Dispatcher::queueTouch(TouchPhase phase, Vec2 view) { queue_.push_back({.isKey = false, .phase = phase, .view = view}); }
void Dispatcher::queueKey(int code) { queue_.push_back({.isKey = true, .code = code}); }

void Dispatcher::addTouchListener(Node& owner, TouchListener listener) {
    touchListeners_.push_back({nextId_++, &owner, std::move(listener)});
}

void Dispatcher::addKeyListener(Node& owner, KeyListener listener) {
    keyListeners_.push_back({nextId_++, &owner, std::move(listener)});
}

void Dispatcher::removeListenersOf(const Node& owner) {
    std::erase_if(touchListeners_, [&](const TouchEntry& e) { return e.owner == &owner; });
    std::erase_if(keyListeners_, [&](const KeyEntry& e) { return e.owner == &owner; });
}

// Frame step 1. The switch is judged per event, so an event that switches input off drops the
// ones queued behind it.
void Dispatcher::deliverQueued(Scene* running) {
    std::vector<Queued> batch;
    batch.swap(queue_);
    for (const Queued& q : batch) {
        Json::Object fields;
        if (q.isKey) {
            fields = {{"kind", "key"}, {"code", q.code}};
        } else {
            const double screenY = director().frameSize().height - q.view.y;
            fields = {{"kind", phaseName(q.phase)}, {"x", toThousandths(q.view.x)}, {"y", toThousandths(screenY)}};
        }
        fields.emplace_back("delivered", enabled_);
        trace::emit("input", std::move(fields));
        if (!enabled_) continue;
        if (q.isKey) deliverKey(running, q);
        else deliverTouch(running, q);
    }
}

void Dispatcher::deliverTouch(Scene* running, const Queued& q) {
    Touch touch(q.view, director().viewToDesign(q.view));
    if (q.phase == TouchPhase::Began) {
        // One finger: an earlier touch whose end was dropped is forgotten, without a cancel.
        claimants_.clear();
        touchActive_ = true;
        for (unsigned long long id : deliveryOrder(touchListeners_, running)) {
            TouchEntry* e = findLive(touchListeners_, id);
            if (!e || !e->listener.onBegan) continue;
            const bool swallows = e->listener.swallow;
            const auto began = e->listener.onBegan;   // a copy: the call-back may change the list
            if (!began(touch)) continue;
            claimants_.push_back(id);
            if (swallows) break;
        }
        return;
    }
    if (!touchActive_) return;
    std::vector<unsigned long long> claimants = claimants_;
    if (q.phase != TouchPhase::Moved) {
        claimants_.clear();
        touchActive_ = false;
    }
    for (unsigned long long id : claimants) {
        TouchEntry* e = findLive(touchListeners_, id);
        if (!e) continue;
        const auto fn = q.phase == TouchPhase::Moved   ? e->listener.onMoved
                        : q.phase == TouchPhase::Ended ? e->listener.onEnded
                                                       : e->listener.onCancelled;
        if (fn) fn(touch);
    }
}

// Pressed and released in the same frame: every listener hears both, topmost first.
void Dispatcher::deliverKey(Scene* running, const Queued& q) {
    const std::vector<unsigned long long> order = deliveryOrder(keyListeners_, running);
    for (unsigned long long id : order)
        if (KeyEntry* e = findLive(keyListeners_, id); e && e->listener.onPressed) {
            const auto fn = e->listener.onPressed;
            fn(q.code);
        }
    for (unsigned long long id : order)
        if (KeyEntry* e = findLive(keyListeners_, id); e && e->listener.onReleased) {
            const auto fn = e->listener.onReleased;
            fn(q.code);
        }
}

void Dispatcher::reset() {
    enabled_ = true;
    queue_.clear();
    touchListeners_.clear();
    keyListeners_.clear();
    claimants_.clear();
    touchActive_ = false;
}

}  // namespace qv
