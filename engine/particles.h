// ParticleSystem: particles emitted as an XML property-list description says (the common
// particle-designer keys: duration, maxParticles, particleLifespan, angle, speed, gravity,
// colours, sizes, source position variance, emitter type, textureFileName, ...).
// A description with a finite duration removes its system from the scene once its last particle
// has died; a duration of -1 emits for ever. A missing or unparsable file gives no system (null),
// a log line and a `missing` event. Emission uses the system's own random stream, so the game's
// random draws do not depend on particle counts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"

namespace qv {

struct ParticleConfig {
    double duration = -1;                 // seconds; -1: for ever
    int maxParticles = 0;
    float lifespan = 1, lifespanVariance = 0;          // seconds
    float angle = 90, angleVariance = 0;               // degrees, counter-clockwise from +x
    float speed = 0, speedVariance = 0;                // points per second
    Vec2 gravity{};                                    // points per second squared
    Vec2 sourceVariance{};                             // points
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;
    float startSize = 0, startSizeVariance = 0, endSize = 0, endSizeVariance = 0;   // points
    float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;   // degrees
    float startColor[4] = {1, 1, 1, 1}, startColorVariance[4] = {0, 0, 0, 0};      // r g b a, 0..1
    float endColor[4] = {1, 1, 1, 0}, endColorVariance[4] = {0, 0, 0, 0};
    int emitterType = 0;                  // 0 gravity, 1 radial
    float maxRadius = 0, maxRadiusVariance = 0, minRadius = 0, rotatePerSecond = 0, rotatePerSecondVariance = 0;
    std::string textureFile;              // picture of one particle ("" : a soft dot)
    bool additive = false;                // blend: source alpha + one
};

// Parses a description; false when it is not a property list of a particle system.
bool parseParticleConfig(const std::string& xml, ParticleConfig& out);
// Descriptions are read from their file once and kept; this forgets them (resetEngine).
void forgetParticleDescriptions();

struct Particle {
    Vec2 pos{};            // in the system's space
    Vec2 dir{};            // points per second (gravity mode)
    float radialAccel = 0, tangentialAccel = 0;
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;   // radial mode
    float size = 0, deltaSize = 0;
    float spin = 0, deltaSpin = 0;
    float color[4] = {1, 1, 1, 1}, deltaColor[4] = {0, 0, 0, 0};
    float timeToLive = 0;  // seconds
};

class ParticleSystem : public Node {
public:
    static std::unique_ptr<ParticleSystem> create(const std::string& file);   // null: no system
    explicit ParticleSystem(std::string file, ParticleConfig config);
    const char* typeName() const override { return "particles"; }

    const std::string& file() const { return file_; }
    const ParticleConfig& config() const { return config_; }
    const std::vector<Particle>& particles() const { return particles_; }
    bool isActive() const { return active_; }      // still emitting
    void update(double dt);                        // stepped every frame while running

protected:
    void onEnter() override;                       // writes the `particle` trace event, starts stepping

private:
    void emitOne();
    float rand11();                                // -1..1 from the system's own stream

    std::string file_;
    ParticleConfig config_{};
    std::vector<Particle> particles_;
    double elapsed_ = 0;                           // seconds since it started
    double emitCounter_ = 0;
    bool active_ = true;
    bool reported_ = false;
    uint32_t rng_ = 0x9E3779B9u;
};

}  // namespace qv
