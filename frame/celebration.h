// The celebration of a finished step: input held back for 0.7 s, a burst of one of three
// particle descriptions and one of eighteen praise voices, chosen at random, at the celebration
// point. Written once; each scene that has it calls it from its own particle_view / finel_particle.
#pragma once

#include <optional>

#include "engine/engine.h"

class ScreenFrame;

struct Celebration {
    qv::Vec2 point{};                          // design space, set by the scene just before
    qv::ParticleSystem* latestBurst = nullptr; // the most recent burst; earlier ones stay in the scene
};

// One celebration on `screen`. `burstScale` is the burst's scale (dress-up: its x and y ratios);
// empty keeps the description's own.
void celebrate(ScreenFrame& screen, Celebration& c, std::optional<qv::Vec2> burstScale = std::nullopt);
