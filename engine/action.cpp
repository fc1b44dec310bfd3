// Action: the shared clock of every timed change. Elapsed time is kept in double and judged by
// isDue(), so stepping never drifts and a whole number of frames completes a whole duration.
#include "engine/action.h"

#include <algorithm>

namespace qv {

void Action::startWith(Node& target) {
    elapsed_ = 0;
    done_ = false;
    start(target);
}

double Action::step(Node& target, double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    if (isDue(elapsed_, duration_)) {
        update(target, 1);
        markDone();
        return std::max(0.0, elapsed_ - duration_);
    }
    update(target, static_cast<float>(elapsed_ / duration_));
    return -1;
}

}  // namespace qv
