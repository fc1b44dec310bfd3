// The hint hand ("hint_1.png") that shows the player the next move, as the activities run it.
#pragma once

#include "engine/engine.h"

namespace activity {

// A drag hint: placed at `start`, then for ever: delay 0.5 s, show, scale-to 0.6 and 0.5
// (0.5 s each), move-to `target` in 1 s, scale-to 0.5 and 0.6, hide, move-to `back` in 0 s.
// (The garden's drag hint is another sequence, without pulses or hiding; it lives with the garden.)
void runDragHint(qv::Node& hand, qv::Vec2 start, qv::Vec2 target, qv::Vec2 back);
inline void runDragHint(qv::Node& hand, qv::Vec2 start, qv::Vec2 target) { runDragHint(hand, start, target, start); }
// The tap hint's pulse: scale-to `large`, then scale-to `small`, `seconds` each.
struct TapPulse {
    float large = 0.6f;
    float small = 0.5f;
    double seconds = 0.5;
};
// A tap hint pulsing where the hand stands: for ever show, then the pulse.
void runTapHint(qv::Node& hand, TapPulse pulse = {});
// Stops every sequence on the hand and hides it.
void stopHint(qv::Node& hand);

}  // namespace activity
