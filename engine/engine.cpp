// Engine services: one of each, kept together so they are destroyed in a safe order (the
// director, which owns the scenes, goes first while the others still exist).
#include "engine/engine.h"

#include "engine/label_font.h"
#include "engine/scheduler.h"

namespace qv {

namespace {

struct Services {
    Scheduler scheduler;
    Dispatcher dispatcher;
    Audio audio;
    Store store;
    PictureCache pictures;
    Random random;
    Director director;   // last member: destroyed first
};

Services& services() {
    static Services s;
    return s;
}

}  // namespace

Director& director() { return services().director; }
Dispatcher& dispatcher() { return services().dispatcher; }
Scheduler& scheduler() { return services().scheduler; }
Audio& audio() { return services().audio; }
Store& store() { return services().store; }
PictureCache& pictures() { return services().pictures; }
Random& random() { return services().random; }

void resetEngine() {
    director().reset();
    dispatcher().reset();
    scheduler().reset();
    audio().reset();
    store().reset();
    pictures().clear();
    forgetParticleDescriptions();
    forgetLabelFonts();
    random().seed(1);
    assets::resetMissing();
}

}  // namespace qv
