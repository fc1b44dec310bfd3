// Fuzz target: the particle description reader. Any bytes may arrive as a particle file; a
// description that parses is also run for half a second, as the game would once it is added.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/particles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qv::ParticleConfig config;
    if (!qv::parseParticleConfig(std::string(reinterpret_cast<const char*>(data), size), config)) return 0;
    qv::ParticleSystem system("fuzz.plist", config);
    for (int frame = 0; frame < 30; ++frame) system.update(1.0 / 60);
    return 0;
}
