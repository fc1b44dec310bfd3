// The celebration: input off for 0.7 s, then a random burst and a random praise voice.
// The two draws are independent; without a particle system nothing is shown and no voice plays,
// but input still comes back when the pending TouchOn fires.
#include "frame/celebration.h"

#include "frame/screen_frame.h"

namespace {

constexpr double kInputPause = 0.7;   // seconds
constexpr int kBurstZ = 5;

struct Burst {
    const char* log;
    const char* file;
};
constexpr Burst kBursts[3] = {
    {"case1", "like.plist"},
    {"case2", "ToolCompleteParticle.plist"},
    {"case3", "dress.plist"},
};

constexpr const char* kPraise[18] = {
    "Amazing.mp3",   "Beautiful.mp3", "Brilliant.mp3",   "Excillant.mp3", "Fantastic.mp3",    "Genius.mp3",
    "Good Job.mp3",  "Good One.mp3",  "Great.mp3",       "Intelligent.mp3", "Love Ir.mp3",    "Lovely.mp3",
    "Owsam.mp3",     "Pritty.mp3",    "Superb.mp3",      "Thats Great.mp3", "Too Good.mp3",   "Well Done.mp3",
};

}  // namespace

void celebrate(ScreenFrame& screen, Celebration& c, std::optional<qv::Vec2> burstScale) {
    qv::dispatcher().setEnabled(false);
    // A pending TouchOn keeps its due time: a second celebration does not delay the return of input.
    screen.scheduleOnce("TouchOn", [&screen](float dt) { screen.TouchOn(dt); }, kInputPause);

    const Burst& burst = kBursts[qv::random().next() % 3];
    qv::logDebug("%s", burst.log);
    auto system = qv::ParticleSystem::create(burst.file);
    c.latestBurst = system.get();
    if (!system) return;

    qv::audio().playEffect(kPraise[qv::random().next() % 18]);
    system->setPosition(c.point);
    if (burstScale) system->setScale(burstScale->x, burstScale->y);
    screen.addChild(std::move(system), kBurstZ);
}
