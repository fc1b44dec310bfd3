// Transitions: their names in the trace and their progress for the renderer.
#include <algorithm>

#include "engine/director.h"

namespace qv {

const char* transitionName(TransitionKind k) {
    switch (k) {
    case TransitionKind::None: return "none";
    case TransitionKind::Fade: return "fade";
    case TransitionKind::ProgressInOut: return "progress-in-out";
    case TransitionKind::RadialCW: return "radial-cw";
    }
    return "none";
}

float ActiveTransition::progress() const {
    if (spec.duration <= 0) return 1;
    return static_cast<float>(std::clamp(elapsed / spec.duration, 0.0, 1.0));
}

}  // namespace qv
