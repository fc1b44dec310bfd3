// Engine services: one of each for the whole process, reached through these accessors.
// resetEngine() puts every service back to its start state (tests, and hosts before a run).
#pragma once

#include "engine/actions.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/dispatcher.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/particles.h"
#include "engine/pictures.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/store.h"
#include "engine/trace.h"

namespace qv {

class Scheduler;

Director& director();
Dispatcher& dispatcher();
Scheduler& scheduler();     // actions and timers of all nodes (engine internal)
Audio& audio();
Store& store();             // the shared instance
PictureCache& pictures();
Random& random();

void resetEngine();

}  // namespace qv
