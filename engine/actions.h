// The action catalogue: factories for every action the game runs.
//   node->runAction(act::sequence(act::delay(1.0), act::moveTo(2.0, {384, 800})));
// Durations in seconds, angles in degrees (clockwise positive), positions in the parent's space.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

namespace qv::act {

// Interval actions
ActionPtr moveTo(double duration, Vec2 to);
ActionPtr moveBy(double duration, Vec2 delta);
ActionPtr scaleTo(double duration, float s);                 // both axes
ActionPtr scaleTo(double duration, float sx, float sy);
ActionPtr rotateTo(double duration, float degrees);          // the short way round
ActionPtr rotateBy(double duration, float degrees);
ActionPtr jumpTo(double duration, Vec2 to, float height, int jumps);   // a parabola per jump over linear travel
ActionPtr delay(double duration);
// Frames from picture files (changed by file name), `delayPerFrame` seconds each; keeps the last frame.
ActionPtr animate(std::vector<std::string> frames, double delayPerFrame);

// Instant actions (take effect when reached)
ActionPtr show();
ActionPtr hide();
ActionPtr place(Vec2 to);
ActionPtr call(std::function<void()> fn);

// Composites
ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr spawn(std::vector<ActionPtr> parts);               // all at once; ends with the longest
ActionPtr repeat(ActionPtr inner, int times);
ActionPtr repeatForever(ActionPtr inner);

// Easing wrappers (standard back curves, overshoot 1.70158; in-out scales it by 1.525)
ActionPtr easeBackOut(ActionPtr inner);
ActionPtr easeBackInOut(ActionPtr inner);

// Variadic forms: act::sequence(a, b, c), act::spawn(a, b)
template <class... A>
    requires(sizeof...(A) > 1)
ActionPtr sequence(A&&... steps) {
    std::vector<ActionPtr> v;
    (v.push_back(std::forward<A>(steps)), ...);
    return sequence(std::move(v));
}
template <class... A>
    requires(sizeof...(A) > 1)
ActionPtr spawn(A&&... parts) {
    std::vector<ActionPtr> v;
    (v.push_back(std::forward<A>(parts)), ...);
    return spawn(std::move(v));
}

}  // namespace qv::act
