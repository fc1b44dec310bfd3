// The celebration of a finished step: input off for 0.7 s, one of three bursts and one of
// eighteen praise voices drawn at random, the burst added to the screen at the celebration point.
// Trap: TouchOn is scheduled under one key, so a second celebration while it is pending does not
// push the return of input back (a pending key keeps its due time).
#include "frame/celebration.h"

#include <cstdint>
#include <iterator>

#include "frame/screen_frame.h"

namespace {

constexpr double kInputBackAfter = 0.7;   // seconds
constexpr int kBurstZ = 5;

struct BurstRow {
    const char* logLine;
    const char* file;
};

constexpr BurstRow kBursts[] = {   // case 1 to 3
    {"case1", "like.plist"},
    {"case2", "ToolCompleteParticle.plist"},
    {"case3", "dress.plist"},
};

constexpr const char* kPraiseVoices[] = {   // voice 1 to 18
    "Amazing.mp3",      "Beautiful.mp3", "Brilliant.mp3", "Excillant.mp3", "Fantastic.mp3",
    "Genius.mp3",       "Good Job.mp3",  "Good One.mp3",  "Great.mp3",     "Intelligent.mp3",
    "Love Ir.mp3",      "Lovely.mp3",    "Owsam.mp3",     "Pritty.mp3",    "Superb.mp3",
    "Thats Great.mp3",  "Too Good.mp3",  "Well Done.mp3",
};

constexpr uint32_t kBurstCount = std::size(kBursts);
constexpr uint32_t kVoiceCount = std::size(kPraiseVoices);

}  // namespace

void celebrate(ScreenFrame& screen, Celebration& c, std::optional<qv::Vec2> burstScale) {
    qv::dispatcher().setEnabled(false);
    screen.scheduleOnce("TouchOn", [&screen](float dt) { screen.TouchOn(dt); }, kInputBackAfter);

    const BurstRow& burst = kBursts[qv::random().next() % kBurstCount];
    qv::logDebug("%s", burst.logLine);
    auto system = qv::ParticleSystem::create(burst.file);
    c.latestBurst = system.get();
    if (!system) return;   // no voice and nothing added; input still comes back on the timer

    qv::audio().playEffect(kPraiseVoices[qv::random().next() % kVoiceCount]);
    system->setPosition(c.point);
    if (burstScale) system->setScale(burstScale->x, burstScale->y);
    screen.addChild(std::move(system), kBurstZ);
}
