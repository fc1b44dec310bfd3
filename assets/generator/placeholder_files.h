// Placeholder files other than pictures: the samples of short tones (sound_files.h makes them
// MP3 files), particle bursts that remove themselves, and the colour every placeholder of a
// name shares. Header-only, so tests can check the bytes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace qvassets {

//----------------------------------------------------------------------------------
// Defines and Macros
//----------------------------------------------------------------------------------
namespace detail {

constexpr double kFadeSeconds = 0.01;   // no click at either end
constexpr double kBurstSeconds = 0.4;   // emitting; the system is gone once its particles die

//----------------------------------------------------------------------------------
// Module Internal Functions Definition
//----------------------------------------------------------------------------------
inline uint64_t fnv1a(std::string_view s) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : s) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

}  // namespace detail

//----------------------------------------------------------------------------------
// Module Functions Definition
//----------------------------------------------------------------------------------
constexpr int kToneSampleRate = 22050;   // Hz
constexpr double kToneSeconds = 0.15;

struct Rgb {
    float r = 0, g = 0, b = 0;   // 0..1
};

// A stable colour derived from a file name: the same name always gives the same colour.
inline Rgb colourOf(std::string_view name) {
    const uint64_t h = detail::fnv1a(name);
    const float hue = static_cast<float>(h % 360), sat = 0.45f + 0.25f * ((h >> 16) % 100) / 100.0f, val = 0.92f;
    const float c = val * sat, x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1)), m = val - c;
    const int sector = static_cast<int>(hue / 60.0f) % 6;
    const float rgb[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    return {rgb[sector][0] + m, rgb[sector][1] + m, rgb[sector][2] + m};
}

// 0.15 s mono tone at kToneSampleRate, its pitch derived from the name (toneHz).
inline double toneHz(std::string_view name) { return 330.0 + static_cast<double>(detail::fnv1a(name) % 550); }

inline std::vector<int16_t> toneSamples(std::string_view name) {
    const double pi = std::acos(-1.0);
    const double hz = toneHz(name);
    const int count = static_cast<int>(kToneSampleRate * kToneSeconds);
    std::vector<int16_t> out(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kToneSampleRate;
        const double fade = std::min({1.0, t / detail::kFadeSeconds, (kToneSeconds - t) / detail::kFadeSeconds});
        out[static_cast<size_t>(i)] = static_cast<int16_t>(std::lround(0.3 * 32767 * fade * std::sin(2 * pi * hz * t)));
    }
    return out;
}

// A 0.4 s burst in the name's colour; finite, so the system removes itself when it is over.
inline std::string burstPlist(std::string_view name) {
    const Rgb c = colourOf(name);
    struct Key {
        const char* key;
        double value;
    };
    const Key keys[] = {
        {"duration", detail::kBurstSeconds}, {"maxParticles", 40}, {"particleLifespan", 0.5},
        {"particleLifespanVariance", 0.2}, {"emitterType", 0}, {"angle", 90}, {"angleVariance", 180},
        {"speed", 160}, {"speedVariance", 60}, {"gravityx", 0}, {"gravityy", -200},
        {"sourcePositionVariancex", 10}, {"sourcePositionVariancey", 10}, {"radialAcceleration", 0},
        {"tangentialAcceleration", 0}, {"startParticleSize", 24}, {"startParticleSizeVariance", 8},
        {"finishParticleSize", 4}, {"rotationStart", 0}, {"rotationEnd", 180},
        {"startColorRed", c.r}, {"startColorGreen", c.g}, {"startColorBlue", c.b}, {"startColorAlpha", 1},
        {"finishColorRed", c.r}, {"finishColorGreen", c.g}, {"finishColorBlue", c.b}, {"finishColorAlpha", 0},
        {"blendFuncSource", 770}, {"blendFuncDestination", 1},
    };
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\">\n<dict>\n";
    char line[160];
    for (const Key& k : keys) {
        std::snprintf(line, sizeof line, "  <key>%s</key>\n  <real>%g</real>\n", k.key, k.value);
        out += line;
    }
    out += "  <key>textureFileName</key>\n  <string></string>\n</dict>\n</plist>\n";
    return out;
}

inline bool writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

}  // namespace qvassets
