// MP3 encoding of the placeholder sounds, and the WAV reader for the synthesizer's speech.
#include "sound_files.h"

#include <lame/lame.h>

#include <cstring>
#include <memory>

#include "placeholder_files.h"

namespace qvassets {

namespace {

struct LameClose {
    void operator()(lame_global_flags* l) const { lame_close(l); }
};

uint32_t readLE(std::string_view b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
    return v;
}

}  // namespace

std::string encodeMp3(std::span<const int16_t> mono, int sampleRate) {
    std::unique_ptr<lame_global_flags, LameClose> lame(lame_init());
    if (!lame || sampleRate <= 0) return {};
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_in_samplerate(lame.get(), sampleRate);
    lame_set_out_samplerate(lame.get(), sampleRate);
    lame_set_brate(lame.get(), 48);   // kbit/s: plenty for a tone or a voice at 22 kHz
    lame_set_quality(lame.get(), 5);
    lame_set_bWriteVbrTag(lame.get(), 1);   // the tag tells decoders the encoder's delay and padding
    if (lame_init_params(lame.get()) < 0) return {};

    // The encoder's worst case for a buffer of n samples is 1.25 n + 7200 bytes.
    std::string out(mono.size() * 5 / 4 + 7200, '\0');
    auto* buf = reinterpret_cast<unsigned char*>(out.data());
    // Mono input: the left channel is the one read.
    int n = lame_encode_buffer(lame.get(), mono.data(), nullptr, static_cast<int>(mono.size()), buf,
                               static_cast<int>(out.size()));
    if (n < 0) return {};
    size_t used = static_cast<size_t>(n);
    n = lame_encode_flush(lame.get(), buf + used, static_cast<int>(out.size() - used));
    if (n < 0) return {};
    used += static_cast<size_t>(n);
    out.resize(used);
    // The first frame was kept free for the tag; now that the length is known, it is written.
    unsigned char tag[4096];
    const size_t tagSize = lame_get_lametag_frame(lame.get(), tag, sizeof tag);
    if (tagSize > 0 && tagSize <= out.size() && tagSize <= sizeof tag) std::memcpy(out.data(), tag, tagSize);
    return out;
}

std::string toneMp3(std::string_view name) {
    const std::vector<int16_t> samples = toneSamples(name);
    return encodeMp3(samples, kToneSampleRate);
}

bool readWav(std::string_view b, Pcm& out) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return false;
    int channels = 0, bits = 0;
    out = {};
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string_view id = b.substr(at, 4);
        // A streaming writer may leave the size of the last chunk unset: it runs to the end.
        const size_t size = std::min<size_t>(readLE(b, at + 4, 4), b.size() - at - 8);
        const size_t body = at + 8;
        if (id == "fmt " && size >= 16) {
            if (readLE(b, body, 2) != 1) return false;   // PCM only
            channels = static_cast<int>(readLE(b, body + 2, 2));
            out.sampleRate = static_cast<int>(readLE(b, body + 4, 4));
            bits = static_cast<int>(readLE(b, body + 14, 2));
        } else if (id == "data") {
            if (channels < 1 || bits != 16 || out.sampleRate <= 0) return false;
            const size_t frames = size / (2 * static_cast<size_t>(channels));
            out.samples.resize(frames);
            for (size_t f = 0; f < frames; ++f) {
                int sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += static_cast<int16_t>(readLE(b, body + (f * channels + c) * 2, 2));
                out.samples[f] = static_cast<int16_t>(sum / channels);
            }
            return true;
        }
        at = body + size + (size & 1);   // chunks are padded to an even size
    }
    return false;
}

}  // namespace qvassets
