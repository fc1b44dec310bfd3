// FramePacer: game time owed since the last pass, run in whole frames.
#include "hosts/common/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace hostcommon {

void FramePacer::restart(double now) {
    last_ = now;
    owed_ = 0;
}

void FramePacer::setInterval(double seconds) {
    if (seconds > 0 && std::isfinite(seconds)) settings_.interval = seconds;
}

int FramePacer::framesDue(double now) {
    const double elapsed = std::max(0.0, now - last_);   // a clock that steps back owes nothing
    last_ = now;
    const double cap = settings_.interval * settings_.maxCatchUp * settings_.speed;
    owed_ = std::min(owed_ + elapsed * settings_.speed, cap);
    const int due = std::max(0, static_cast<int>(std::floor(owed_ / settings_.interval + settings_.early)));
    owed_ -= due * settings_.interval;
    return due;
}

double FramePacer::nextDue() const {
    const double short_ = (1 - settings_.early) * settings_.interval - owed_;   // game seconds
    return last_ + std::max(0.0, short_) / settings_.speed;
}

}  // namespace hostcommon
