// Sprite tables of the screens: one row per picture (file, position, set-up), built in
// drawing order, and the small rules the scenes share about their items.
// An item takes part only while its opacity is exactly 255 (armed); 254 looks the same and
// marks it as waiting for its turn or used up.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace table {

constexpr int kArmed = 255;
constexpr int kWaiting = 254;

struct SpriteRow {
    const char* file;
    float x, y;               // design points
    int opacity = kArmed;
    float scale = 1;
    float rotation = 0;       // degrees, clockwise
    bool hidden = false;
    int z = 0;
    int tag = -1;
};

// Adds one sprite per row to `layer`, in order; out[i] receives row i's sprite.
void addSprites(qv::Node& layer, std::span<const SpriteRow> rows, qv::Sprite** out);

inline bool isArmed(const qv::Node* n) { return n->opacity() == kArmed; }
inline void arm(qv::Node* n) { n->setOpacity(kArmed); }
inline void disarm(qv::Node* n) { n->setOpacity(kWaiting); }
inline bool meets(const qv::Node* a, const qv::Node* b) { return a->boundingBox().intersects(b->boundingBox()); }
inline bool hits(const qv::Node* n, qv::Vec2 p) { return n->boundingBox().contains(p); }

// scale-to `scale` then back to 1.0, `seconds` each.
qv::ActionPtr pulse(float scale, double seconds);
// A sequence of the one step `step` (the game wraps some lone actions in one).
qv::ActionPtr oneStep(qv::ActionPtr step);
// The picture file from a printf pattern with one number.
std::string numberedFile(const char* pattern, int n);
// Picture files from a printf pattern with one number, first..last.
std::vector<std::string> numberedFiles(const char* pattern, int first, int last);

}  // namespace table
