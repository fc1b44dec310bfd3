// Small placeholder files: the bytes of a tone (RIFF/WAVE, 16-bit mono PCM) and of a particle
// burst (an XML property list with the particle-designer keys).

#include "small_files.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "painter.h"

namespace qvassets {

//----------------------------------------------------------------------------------
// Defines and Macros
//----------------------------------------------------------------------------------
namespace {

constexpr int kSampleRate = 22050;      // Hz
constexpr double kToneSeconds = 0.15;
constexpr double kFadeSeconds = 0.01;   // no click at either end
constexpr double kBurstSeconds = 0.4;   // emitting; the system is gone once its particles die

//----------------------------------------------------------------------------------
// Module Internal Functions Definition
//----------------------------------------------------------------------------------
void putLE(std::string& out, uint32_t v, int bytes) {
    // Low byte first, as RIFF numbers are stored, whatever the byte order of the machine: 6614
    // (0x19D6) in two bytes comes out as D6 19. Bits of v above the requested bytes are dropped.
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// 32-bit FNV-1a. The product wraps modulo 2^32 by design, and reading the characters as unsigned
// char keeps bytes from 0x80 up from being sign-extended, so a name hashes the same on every
// platform.
uint32_t hashOf(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace

//----------------------------------------------------------------------------------
// Module Functions Definition
//----------------------------------------------------------------------------------
std::string toneWav(std::string_view name) {
    const double pi = std::acos(-1.0);
    // The remainder is 0 to 549, so the pitch is a whole number from 330 to 879 Hz. Two names may
    // share one.
    const double hz = 330.0 + hashOf(name) % 550;
    // 22050 * 0.15 is 3307.5, cut to 3307 samples and so 6614 data bytes. Rounding down keeps the
    // last t below kToneSeconds, so the fade cannot go negative.
    const int samples = static_cast<int>(kSampleRate * kToneSeconds);
    const uint32_t dataBytes = static_cast<uint32_t>(samples) * 2;
    std::string out = "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes of "WAVE", 24 of the format chunk
    // and 8 of the data header make 36. Here that is 6650, in a file of 6658 bytes.
    putLE(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLE(out, 16, 4);                 // format chunk size
    putLE(out, 1, 2);                  // PCM
    putLE(out, 1, 2);                  // mono
    putLE(out, kSampleRate, 4);
    putLE(out, kSampleRate * 2, 4);    // bytes per second
    putLE(out, 2, 2);                  // block align
    putLE(out, 16, 2);                 // bits per sample
    out += "data";
    putLE(out, dataBytes, 4);
    for (int i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The smallest of full level, the ramp up and the ramp down: 0 at the first sample, 0.5 at
        // 5 ms, 1 from 10 ms to 140 ms.
        const double fade = std::min({1.0, t / kFadeSeconds, (kToneSeconds - t) / kFadeSeconds});
        // The peak is 0.3 * 32767, about 9830, so the cast to 16 bits cannot overflow.
        const auto s = static_cast<int16_t>(std::lround(0.3 * 32767 * fade * std::sin(2 * pi * hz * t)));
        putLE(out, static_cast<uint16_t>(s), 2);
    }
    return out;
}

std::string burstPlist(std::string_view name) {
    const Rgb c = colourOf(name);
    struct Key {
        const char* key;
        double value;
    };
    // Start and finish share the colour and differ in alpha, 1 to 0, so particles fade out without
    // changing hue. The positive duration is what makes the burst end.
    const Key keys[] = {
        {"duration", kBurstSeconds}, {"maxParticles", 40}, {"particleLifespan", 0.5},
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
    // The longest key has 25 characters and the tags add 30, which leaves ample room for a %g
    // number. A longer entry would be cut short by snprintf, leaving broken XML.
    char line[160];
    for (const Key& k : keys) {
        std::snprintf(line, sizeof line, "  <key>%s</key>\n  <real>%g</real>\n", k.key, k.value);
        out += line;
    }
    // Added outside the loop because it is a string, while the table writes each value as a real.
    out += "  <key>textureFileName</key>\n  <string></string>\n</dict>\n</plist>\n";
    return out;
}

bool writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing first brings out errors still held in the buffer. A failed open also ends here as
    // false, since the stream then ignores the write.
    return static_cast<bool>(out.flush());
}

}  // namespace qvassets
