// ParticleSystem: reads a particle-designer property list and steps its particles every frame.
// The XML itself is read by plist_reader_*.cpp; the keys, their values and checks are here.
// Emission rate is maxParticles / lifespan per second; particles live in the system's own space.
// Trap: particle counts must not depend on float drift, so emission keeps a count of particles
// owed and emits whole ones with a small tolerance, like the engine's other "is it due" rules.

#include "engine/particles.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string_view>
#include <unordered_map>

#include "engine/asset_file.h"
#include "engine/assets.h"
#include "engine/plist_reader.h"
#include "engine/trace.h"

namespace qv {

//----------------------------------------------------------------------------------
// Defines and Macros
//----------------------------------------------------------------------------------
namespace {

constexpr double kTolerance = 1e-6;          // seconds, and particles owed
constexpr int kMaxParticlesCap = 100000;     // a description asking for more is capped
constexpr double kLargestValue = 1e9;        // no key means anything beyond; keeps int and float conversions defined
constexpr std::size_t kMaxDescriptionBytes = 4 << 20;   // a description with its texture inline is a few hundred KB
constexpr const char* kStepKey = "__particles";
constexpr float kPi = 3.14159265358979f;
constexpr int kBlendSourceAlpha = 770;       // blend factor numbers as the format writes them
constexpr int kBlendOne = 1;

//----------------------------------------------------------------------------------
// Types and Structures
//----------------------------------------------------------------------------------
using Setter = void (*)(ParticleConfig&, double);
struct NumberKey {
    const char* key;
    Setter set;
};

// The numeric keys of the format and where each goes. Keys not listed are ignored.
const NumberKey kNumberKeys[] = {
    {"duration", [](ParticleConfig& c, double v) { c.duration = v; }},
    {"maxParticles", [](ParticleConfig& c, double v) { c.maxParticles = static_cast<int>(std::clamp(v, 0.0, double(kMaxParticlesCap))); }},
    {"particleLifespan", [](ParticleConfig& c, double v) { c.lifespan = float(v); }},
    {"particleLifespanVariance", [](ParticleConfig& c, double v) { c.lifespanVariance = float(v); }},
    {"angle", [](ParticleConfig& c, double v) { c.angle = float(v); }},
    {"angleVariance", [](ParticleConfig& c, double v) { c.angleVariance = float(v); }},
    {"speed", [](ParticleConfig& c, double v) { c.speed = float(v); }},
    {"speedVariance", [](ParticleConfig& c, double v) { c.speedVariance = float(v); }},
    {"gravityx", [](ParticleConfig& c, double v) { c.gravity.x = float(v); }},
    {"gravityy", [](ParticleConfig& c, double v) { c.gravity.y = float(v); }},
    {"sourcePositionVariancex", [](ParticleConfig& c, double v) { c.sourceVariance.x = float(v); }},
    {"sourcePositionVariancey", [](ParticleConfig& c, double v) { c.sourceVariance.y = float(v); }},
    {"radialAcceleration", [](ParticleConfig& c, double v) { c.radialAccel = float(v); }},
    {"radialAccelVariance", [](ParticleConfig& c, double v) { c.radialAccelVariance = float(v); }},
    {"radialAccelerationVariance", [](ParticleConfig& c, double v) { c.radialAccelVariance = float(v); }},
    {"tangentialAcceleration", [](ParticleConfig& c, double v) { c.tangentialAccel = float(v); }},
    {"tangentialAccelVariance", [](ParticleConfig& c, double v) { c.tangentialAccelVariance = float(v); }},
    {"tangentialAccelerationVariance", [](ParticleConfig& c, double v) { c.tangentialAccelVariance = float(v); }},
    {"startParticleSize", [](ParticleConfig& c, double v) { c.startSize = float(v); }},
    {"startParticleSizeVariance", [](ParticleConfig& c, double v) { c.startSizeVariance = float(v); }},
    {"finishParticleSize", [](ParticleConfig& c, double v) { c.endSize = float(v); }},
    {"finishParticleSizeVariance", [](ParticleConfig& c, double v) { c.endSizeVariance = float(v); }},
    {"FinishParticleSizeVariance", [](ParticleConfig& c, double v) { c.endSizeVariance = float(v); }},
    {"rotationStart", [](ParticleConfig& c, double v) { c.startSpin = float(v); }},
    {"rotationStartVariance", [](ParticleConfig& c, double v) { c.startSpinVariance = float(v); }},
    {"rotationEnd", [](ParticleConfig& c, double v) { c.endSpin = float(v); }},
    {"rotationEndVariance", [](ParticleConfig& c, double v) { c.endSpinVariance = float(v); }},
    {"startColorRed", [](ParticleConfig& c, double v) { c.startColor[0] = float(v); }},
    {"startColorGreen", [](ParticleConfig& c, double v) { c.startColor[1] = float(v); }},
    {"startColorBlue", [](ParticleConfig& c, double v) { c.startColor[2] = float(v); }},
    {"startColorAlpha", [](ParticleConfig& c, double v) { c.startColor[3] = float(v); }},
    {"startColorVarianceRed", [](ParticleConfig& c, double v) { c.startColorVariance[0] = float(v); }},
    {"startColorVarianceGreen", [](ParticleConfig& c, double v) { c.startColorVariance[1] = float(v); }},
    {"startColorVarianceBlue", [](ParticleConfig& c, double v) { c.startColorVariance[2] = float(v); }},
    {"startColorVarianceAlpha", [](ParticleConfig& c, double v) { c.startColorVariance[3] = float(v); }},
    {"finishColorRed", [](ParticleConfig& c, double v) { c.endColor[0] = float(v); }},
    {"finishColorGreen", [](ParticleConfig& c, double v) { c.endColor[1] = float(v); }},
    {"finishColorBlue", [](ParticleConfig& c, double v) { c.endColor[2] = float(v); }},
    {"finishColorAlpha", [](ParticleConfig& c, double v) { c.endColor[3] = float(v); }},
    {"finishColorVarianceRed", [](ParticleConfig& c, double v) { c.endColorVariance[0] = float(v); }},
    {"finishColorVarianceGreen", [](ParticleConfig& c, double v) { c.endColorVariance[1] = float(v); }},
    {"finishColorVarianceBlue", [](ParticleConfig& c, double v) { c.endColorVariance[2] = float(v); }},
    {"finishColorVarianceAlpha", [](ParticleConfig& c, double v) { c.endColorVariance[3] = float(v); }},
    {"emitterType", [](ParticleConfig& c, double v) { c.emitterType = static_cast<int>(v); }},
    {"maxRadius", [](ParticleConfig& c, double v) { c.maxRadius = float(v); }},
    {"maxRadiusVariance", [](ParticleConfig& c, double v) { c.maxRadiusVariance = float(v); }},
    {"minRadius", [](ParticleConfig& c, double v) { c.minRadius = float(v); }},
    {"rotatePerSecond", [](ParticleConfig& c, double v) { c.rotatePerSecond = float(v); }},
    {"rotatePerSecondVariance", [](ParticleConfig& c, double v) { c.rotatePerSecondVariance = float(v); }},
};

//----------------------------------------------------------------------------------
// Module Internal Functions Definition
//----------------------------------------------------------------------------------
bool parseNumber(std::string_view text, double& out) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
#if defined(__cpp_lib_to_chars)
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (err != std::errc{} || end != text.data() + text.size() || !std::isfinite(out)) return false;
#else
    // No floating-point from_chars in this C++ library (the web build's): strtod, refusing what
    // from_chars refuses (hexadecimal, blanks, a second leading sign).
    const std::string copy(text);
    if (copy.empty() || copy.front() == '+' || copy.find_first_of("xX \t\n\r") != std::string::npos) return false;
    char* end = nullptr;
    out = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !std::isfinite(out)) return false;
#endif
    out = std::clamp(out, -kLargestValue, kLargestValue);
    return true;
}

// A property-list value: numbers from <real>, <integer>, <true/>, <false/> and numeric
// <string>s; text from <string>. Other value kinds (<data>, <array>, ...) are skipped.
struct Value {
    bool isNumber = false;
    bool isText = false;
    double number = 0;
    std::string text;
};

bool readValue(const PlistEntry& entry, Value& out) {
    const std::string_view kind = entry.name;
    if (kind == "true" || kind == "false") {
        out.isNumber = true;
        out.number = kind == "true" ? 1 : 0;
    } else if (kind == "real" || kind == "integer") {
        out.isNumber = parseNumber(entry.text, out.number);
        return out.isNumber;   // a malformed number is a garbled file
    } else if (kind == "string") {
        out.isText = true;
        out.text = entry.text;
        out.isNumber = parseNumber(out.text, out.number);
    }
    return true;
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float radians(float degrees) { return degrees * kPi / 180.0f; }

}  // namespace

//----------------------------------------------------------------------------------
// Description
//----------------------------------------------------------------------------------
bool parseParticleConfig(const std::string& xml, ParticleConfig& out) {
    std::vector<PlistEntry> entries;
    if (!readPlistDict(xml, entries)) return false;

    std::map<std::string, Value, std::less<>> values;
    for (size_t i = 0; i < entries.size(); i += 2) {
        if (entries[i].name != "key") return false;   // keys and values must alternate
        if (i + 1 == entries.size() || entries[i + 1].name == "key") return false;
        Value v;
        if (!readValue(entries[i + 1], v)) return false;
        values[entries[i].text] = std::move(v);
    }
    if (!values.contains("maxParticles")) return false;   // not a particle system

    ParticleConfig cfg;
    for (const NumberKey& k : kNumberKeys) {
        const auto it = values.find(k.key);
        if (it == values.end()) continue;
        if (!it->second.isNumber) return false;
        k.set(cfg, it->second.number);
    }
    if (const auto it = values.find("textureFileName"); it != values.end()) cfg.textureFile = it->second.text;
    const auto blend = [&](const char* key, int fallback) {
        const auto it = values.find(key);
        return it != values.end() && it->second.isNumber ? static_cast<int>(it->second.number) : fallback;
    };
    cfg.additive = blend("blendFuncSource", 0) == kBlendSourceAlpha && blend("blendFuncDestination", 0) == kBlendOne;
    out = std::move(cfg);
    return true;
}

//----------------------------------------------------------------------------------
// System
//----------------------------------------------------------------------------------
namespace {

// Descriptions read so far, by path: a scene makes the same burst on every tap, and the file is
// read and parsed only the first time. Without a config: why the file cannot be used.
struct Description {
    std::unique_ptr<const ParticleConfig> config;
    std::string why;
};
std::unordered_map<std::string, Description> gDescriptions;

const Description& description(const std::string& file) {
    const std::string path = assets::pathOf(file);
    if (auto it = gDescriptions.find(path); it != gDescriptions.end()) return it->second;
    Description d;
    if (const std::optional<std::string> text = readAsset(path, kMaxDescriptionBytes, &d.why)) {
        auto cfg = std::make_unique<ParticleConfig>();
        if (parseParticleConfig(*text, *cfg)) d.config = std::move(cfg);
        else d.why = "not a particle description";
    }
    return gDescriptions.emplace(path, std::move(d)).first->second;
}

}  // namespace

void forgetParticleDescriptions() { gDescriptions.clear(); }

std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& file) {
    const Description& d = description(file);
    if (!d.config) {
        assets::reportMissing("PARTICLES", file, d.why.c_str());
        return nullptr;
    }
    return std::make_unique<ParticleSystem>(file, *d.config);
}

ParticleSystem::ParticleSystem(std::string file, ParticleConfig config)
    : file_(std::move(file)), config_(std::move(config)) {
    particles_.reserve(static_cast<size_t>(std::min(config_.maxParticles, 1024)));
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    if (!reported_) {
        reported_ = true;
        trace::emit("particle", {{"file", file_}, {"x", position().x}, {"y", position().y}});
    }
    // Timers end when the node stops running, so stepping is set up again on every entry. It
    // goes on while the scene is being left, so a burst started as a screen is left is seen.
    scheduleAnimation(kStepKey, [this](float dt) { update(dt); });
}

void ParticleSystem::update(double dt) {
    // Age and move the living particles; a dead one is swapped out (order does not matter).
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= static_cast<float>(dt);
        if (p.timeToLive <= kTolerance) {
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        const float t = static_cast<float>(dt);
        if (config_.emitterType == 1) {
            p.angle += p.degreesPerSecond * t;
            p.radius = std::max(0.0f, p.radius + p.deltaRadius * t);
            p.pos = {std::cos(radians(p.angle)) * p.radius, std::sin(radians(p.angle)) * p.radius};
        } else {
            const float len = std::hypot(p.pos.x, p.pos.y);
            const Vec2 radial = len > 0 ? p.pos * (1 / len) : Vec2{};
            const Vec2 tangential{-radial.y, radial.x};
            const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity;
            p.dir = p.dir + accel * t;
            p.pos = p.pos + p.dir * t;
        }
        p.size = std::max(0.0f, p.size + p.deltaSize * t);
        p.spin += p.deltaSpin * t;
        for (int c = 0; c < 4; ++c) p.color[c] += p.deltaColor[c] * t;
        ++i;
    }

    if (active_) {
        const double rate = config_.lifespan > 0 ? config_.maxParticles / double(config_.lifespan) : 0;
        emitCounter_ += dt * rate;   // particles owed
        const size_t capacity = static_cast<size_t>(config_.maxParticles);
        while (emitCounter_ >= 1 - kTolerance && particles_.size() < capacity) {
            emitOne();
            emitCounter_ -= 1;
        }
        emitCounter_ = std::min(emitCounter_, 1.0);   // a full system does not bank a burst for later
        elapsed_ += dt;
        if (config_.duration >= 0 && elapsed_ >= config_.duration - kTolerance) active_ = false;
    }

    if (!active_ && particles_.empty() && parent()) {
        unschedule(kStepKey);
        removeFromParent();
    }
}

void ParticleSystem::emitOne() {
    const ParticleConfig& c = config_;
    Particle p;
    p.timeToLive = std::max(0.0f, c.lifespan + c.lifespanVariance * rand11());
    const float life = p.timeToLive > 0 ? p.timeToLive : 1;   // a particle of no life changes nothing
    p.pos = {c.sourceVariance.x * rand11(), c.sourceVariance.y * rand11()};
    const float angle = c.angle + c.angleVariance * rand11();
    if (c.emitterType == 1) {
        p.radius = std::max(0.0f, c.maxRadius + c.maxRadiusVariance * rand11());
        p.deltaRadius = (c.minRadius - p.radius) / life;
        p.angle = angle;
        p.degreesPerSecond = c.rotatePerSecond + c.rotatePerSecondVariance * rand11();
        p.pos = {std::cos(radians(angle)) * p.radius, std::sin(radians(angle)) * p.radius};
    } else {
        const float speed = c.speed + c.speedVariance * rand11();
        p.dir = Vec2{std::cos(radians(angle)), std::sin(radians(angle))} * speed;
        p.radialAccel = c.radialAccel + c.radialAccelVariance * rand11();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVariance * rand11();
    }
    p.size = std::max(0.0f, c.startSize + c.startSizeVariance * rand11());
    // A finish size of -1 means "keep the start size".
    const float endSize = c.endSize < 0 ? p.size : std::max(0.0f, c.endSize + c.endSizeVariance * rand11());
    p.deltaSize = (endSize - p.size) / life;
    p.spin = c.startSpin + c.startSpinVariance * rand11();
    p.deltaSpin = (c.endSpin + c.endSpinVariance * rand11() - p.spin) / life;
    for (int i = 0; i < 4; ++i) {
        p.color[i] = clamp01(c.startColor[i] + c.startColorVariance[i] * rand11());
        p.deltaColor[i] = (clamp01(c.endColor[i] + c.endColorVariance[i] * rand11()) - p.color[i]) / life;
    }
    particles_.push_back(p);
}

// xorshift32: the system's own stream, so the game's random draws never depend on particles.
float ParticleSystem::rand11() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ / 4294967295.0 * 2.0 - 1.0);
}

}  // namespace qv
