// Easing curves: pure functions of progress t in 0..1, f(0) = 0 and f(1) = 1.
#pragma once

namespace qv::easing {

constexpr float kBackOvershoot = 1.70158f;

inline float backOut(float t) {
    const float s = kBackOvershoot;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}

inline float backInOut(float t) {
    const float s = kBackOvershoot * 1.525f;
    t *= 2;
    if (t < 1) return (t * t * ((s + 1) * t - s)) / 2;
    t -= 2;
    return (t * t * ((s + 1) * t + s)) / 2 + 1;
}

}  // namespace qv::easing
