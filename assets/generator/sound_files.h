// The placeholder pack's sounds as MP3 files, the format of the studio's real ones, so every
// host plays them through the decoders the real files need. Encoded with libmp3lame.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qvassets {

struct Pcm {
    std::vector<int16_t> samples;   // mono
    int sampleRate = 0;             // Hz
};

// Mono samples as one MP3 file with its gapless-playback tag; empty when the encoder fails.
std::string encodeMp3(std::span<const int16_t> mono, int sampleRate);

// The tone of a sound placeholder (placeholder_files.h) as an MP3 file.
std::string toneMp3(std::string_view name);

// The samples of a 16-bit PCM WAV file (the speech synthesizer's output), its channels mixed
// to mono; false when the bytes are not such a file.
bool readWav(std::string_view bytes, Pcm& out);

}  // namespace qvassets
