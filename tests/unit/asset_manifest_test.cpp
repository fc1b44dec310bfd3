// Asset manifest and placeholder files: good and bad manifest lines, errors that point at
// file:line, names listed twice, placeholder bytes the engine accepts, and sounds as MP3 files
// that decode to their tone.

#include <gtest/gtest.h>

#include <lame/lame.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "assets/generator/manifest.h"
#include "assets/generator/placeholder_files.h"
#include "assets/generator/sound_files.h"
#include "assets/generator/speech.h"
#include "engine/particles.h"

namespace {

using qvassets::Entry;
using qvassets::Kind;

// Fields are split at runs of spaces or tabs, and the name is the rest of the line: its inner
// spaces stay, while blanks and a carriage return at the end go. Extensions match in either case,
// and kinds without a size leave width and height at 0.
TEST(AssetManifest, ReadsGoodLines) {
    const struct {
        const char* line;
        Kind kind;
        int width, height;
        const char* name;
    } cases[] = {
        {"picture 100 50 touch (3).png", Kind::Picture, 100, 50, "touch (3).png"},
        {"picture\t1024 768   Camping-Dinner_BG.jpg  ", Kind::Picture, 1024, 768, "Camping-Dinner_BG.jpg"},
        {"picture 4096 1 wide.JPEG", Kind::Picture, 4096, 1, "wide.JPEG"},
        {"sound touch-on-hair-layer (2).mp3\r", Kind::Sound, 0, 0, "touch-on-hair-layer (2).mp3"},
        {"  particles like.plist", Kind::Particles, 0, 0, "like.plist"},
        {"font Marker Felt.ttf", Kind::Font, 0, 0, "Marker Felt.ttf"},
    };
    for (const auto& c : cases) {
        Entry e;
        bool isEntry = false;
        std::string error;
        ASSERT_TRUE(qvassets::parseLine(c.line, e, isEntry, error)) << c.line << ": " << error;
        EXPECT_TRUE(isEntry) << c.line;
        EXPECT_EQ(e.kind, c.kind) << c.line;
        EXPECT_EQ(e.width, c.width) << c.line;
        EXPECT_EQ(e.height, c.height) << c.line;
        EXPECT_EQ(e.name, c.name) << c.line;
    }
    // A line with nothing to list is a success without an entry. isEntry starts out true here, so
    // a parser that forgot to clear it would fail. The last line holds a well-formed picture entry
    // behind its #, which must stay a comment.
    for (const char* quiet : {"", "   ", "# a comment", "   # picture 1 1 a.png"}) {
        Entry e;
        bool isEntry = true;
        std::string error;
        EXPECT_TRUE(qvassets::parseLine(quiet, e, isEntry, error));
        EXPECT_FALSE(isEntry) << quiet;
    }
}

// Each line must be refused with a message. The width 4097 is one past the 4096 accepted above,
// and "Picture" shows that kinds, unlike extensions, are case-sensitive.
TEST(AssetManifest, RejectsBadLines) {
    for (const char* line : {
             "picture 100 a.png",           // no height
             "picture 0 10 a.png",          // empty picture
             "picture -1 10 a.png",
             "picture 10x 10 a.png",
             "picture 4097 10 a.png",       // larger than any screen needs
             "picture 10 10",               // no name
             "picture 10 10 a.gif",         // not a picture format
             "sound folder/a.mp3",          // names have no folder
             "sound ..",
             "sound a.png",
             "particles a.xml",
             "font a.png",
             "music a.mp3",                 // unknown kind
             "Picture 1 1 a.png",
         }) {
        Entry e;
        bool isEntry = false;
        std::string error;
        EXPECT_FALSE(qvassets::parseLine(line, e, isEntry, error)) << line;
        EXPECT_FALSE(error.empty()) << line;
    }
}

TEST(AssetManifest, MergesManifestsAndPointsAtTheBadLine) {
    std::vector<Entry> entries;
    const auto errors = qvassets::mergeManifests(
        {
            {"hotel.txt", "# hotel\npicture 10 20 hint_1.png\nsound touch (3).mp3\n"},
            {"beach.txt", "picture 10 20 hint_1.png\npicture 11 20 hint_1.png\nsprite x.png\nsound touch (3).mp3"},
        },
        entries);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "beach.txt:2: 'hint_1.png' is listed differently at hotel.txt:2");
    EXPECT_TRUE(errors[1].starts_with("beach.txt:3: unknown kind 'sprite'")) << errors[1];
    ASSERT_EQ(entries.size(), 2u);   // each file once
    EXPECT_EQ(entries[0].name, "hint_1.png");
    // An entry keeps the place of its first listing, not that of the later repeat in beach.txt.
    EXPECT_EQ(entries[1].where, "hotel.txt:3");
}

// A voice line upgrades the sound of the same name instead of clashing with it, even from a later
// manifest. The entry keeps its position, so Good Job.mp3 is still at index 0.
TEST(AssetManifest, ASoundAlsoListedAsAVoiceIsAVoice) {
    std::vector<Entry> entries;
    const auto errors = qvassets::mergeManifests(
        {{"frame.txt", "sound Good Job.mp3\nsound Tap.mp3\n"}, {"voices.txt", "voice Good Job.mp3\n"}}, entries);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].kind, qvassets::Kind::Voice);
    EXPECT_EQ(entries[1].kind, qvassets::Kind::Sound);
}

// The extension is dropped, hyphens become spaces, a comma gets a space after it and a lone "i"
// becomes "I". A name without an extension is spoken whole.
TEST(PlaceholderFiles, AVoiceSaysItsFileName) {
    const std::pair<const char*, const char*> cases[] = {
        {"hello,can i help you.mp3", "hello, can I help you"},
        {"Good Job.mp3", "Good Job"},
        {"touch-on-hair-layer (2).mp3", "touch on hair layer (2)"},
        {"noextension", "noextension"},
    };
    for (const auto& [file, said] : cases) EXPECT_EQ(qvassets::spokenText(file), said) << file;
}

TEST(PlaceholderFiles, BurstIsAFiniteParticleDescription) {
    qv::ParticleConfig c;
    ASSERT_TRUE(qv::parseParticleConfig(qvassets::burstPlist("like.plist"), c));
    EXPECT_GT(c.duration, 0);
    // The longest any particle can remain: born at the very end of the emission and given the
    // longest lifespan the variance allows.
    EXPECT_LE(c.duration + c.lifespan + c.lifespanVariance, 1.5);   // gone within a celebration
    EXPECT_GT(c.maxParticles, 0);
    // No texture is named, so the burst needs no picture file beside it.
    EXPECT_TRUE(c.textureFile.empty());
}

// Decodes a whole MP3 file with the encoder library's own decoder: mono samples and the rate.
qvassets::Pcm decodeMp3(std::string mp3) {
    qvassets::Pcm out;
    // The deleter closes the decoder on every way out, the early return included.
    std::unique_ptr<hip_global_flags, int (*)(hip_t)> hip(hip_decode_init(), hip_decode_exit);
    std::vector<short> left(1152 * 2), right(1152 * 2);
    mp3data_struct info{};
    auto* bytes = reinterpret_cast<unsigned char*>(mp3.data());
    // A call returns at most one frame, so the later passes with length 0 fetch what is still
    // buffered. A 0 on the first pass only means that no frame is ready yet; the loop ends when a
    // pass without new bytes also yields nothing.
    for (size_t len = mp3.size();; len = 0) {   // all the bytes once, then drain frame by frame
        const int n = hip_decode1_headers(hip.get(), bytes, len, left.data(), right.data(), &info);
        if (n < 0) return {};
        if (n == 0 && len == 0) break;
        // Only the left channel is kept, which is the whole sound for a mono file.
        out.samples.insert(out.samples.end(), left.begin(), left.begin() + n);
    }
    out.sampleRate = info.header_parsed ? info.samplerate : 0;
    return out;
}

// A tone survives the encoding: an MPEG audio file (frame sync, layer III) that decodes to a
// sound of the tone's length and pitch, and two names still sound apart.
TEST(PlaceholderFiles, ToneIsAnMp3FileOfItsLengthAndPitch) {
    for (const char* name : {"touch (3).mp3", "fire (2).mp3", "Brindlecove.mp3"}) {
        SCOPED_TRACE(name);
        const std::string mp3 = qvassets::toneMp3(name);
        ASSERT_GT(mp3.size(), 4u);
        // Plain char may be signed, and 0xFF would then compare as -1. The sync is eleven set
        // bits: this whole byte and the top three of the next. The two layer bits hold 1 for layer
        // III.
        const auto b0 = static_cast<unsigned char>(mp3[0]), b1 = static_cast<unsigned char>(mp3[1]);
        EXPECT_EQ(b0, 0xFF);
        EXPECT_EQ(b1 & 0xE0, 0xE0) << "frame sync";
        EXPECT_EQ((b1 >> 1) & 3, 1) << "layer III";

        const qvassets::Pcm pcm = decodeMp3(mp3);
        ASSERT_EQ(pcm.sampleRate, qvassets::kToneSampleRate);
        // The span above a tenth of the tone's amplitude, and its zero crossings.
        const int threshold = static_cast<int>(0.3 * 32767 * 0.1);
        // Starting past the end and at 0 means that silence leaves first above or equal to last,
        // which the assertion below catches before the division by seconds.
        size_t first = pcm.samples.size(), last = 0;
        for (size_t i = 0; i < pcm.samples.size(); ++i)
            if (std::abs(pcm.samples[i]) > threshold) {
                first = std::min(first, i);
                last = i;
            }
        ASSERT_LT(first, last) << "decoded to silence";
        // Measured between the first and last loud samples, because MP3 encoding pads the sound
        // with silence and the total sample count would come out too long.
        const double seconds = double(last - first) / pcm.sampleRate;
        EXPECT_NEAR(seconds, qvassets::kToneSeconds, 0.01);
        int crossings = 0;
        // Each sign change counts once and a period has two, so 440 crossings in half a second
        // would be 440 / 2 / 0.5 = 440 Hz.
        for (size_t i = first + 1; i <= last; ++i) crossings += (pcm.samples[i - 1] < 0) != (pcm.samples[i] < 0);
        EXPECT_NEAR(crossings / 2.0 / seconds, qvassets::toneHz(name), qvassets::toneHz(name) * 0.03);
    }
    EXPECT_NE(qvassets::toneHz("touch (3).mp3"), qvassets::toneHz("fire (2).mp3"));
}

// The synthesizer's WAV output is read as mono samples; anything else is refused.
TEST(PlaceholderFiles, ReadsSixteenBitPcmWavAndRefusesOtherFiles) {
    // Little-endian bytes, as WAV stores its numbers: le(1000, 2) gives E8 03.
    auto le = [](uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
        return s;
    };
    // Builds a file with a 16-byte fmt chunk, then any extra chunk, then the data. The RIFF size
    // is left at 0, so the reader must not depend on it. dataSize is separate from the data so
    // that a case can declare a false length.
    auto wav = [&](int format, int channels, int bits, const std::string& extra, uint32_t dataSize,
                   const std::string& data) {
        const std::string fmt = le(format, 2) + le(channels, 2) + le(22050, 4) + le(22050 * channels * bits / 8, 4) +
                                le(channels * bits / 8, 2) + le(bits, 2);
        return "RIFF" + le(0, 4) + "WAVE" + "fmt " + le(16, 4) + fmt + extra + "data" + le(dataSize, 4) + data;
    };
    const std::string mono = le(1000, 2) + le(static_cast<uint16_t>(-2000), 2);
    // Two frames of left and right: (1000, 3000) averages to 2000 and (-2000, 0) to -1000.
    const std::string stereo = le(1000, 2) + le(3000, 2) + le(static_cast<uint16_t>(-2000), 2) + le(0, 2);
    // The size says 3 and does not count the padding byte, so a reader that skips only 3 bytes
    // would look for the data chunk one byte too early.
    const std::string oddChunk = "LIST" + le(3, 4) + "abc" + std::string(1, '\0');   // padded to even
    // The "no data chunk" row keeps 36 bytes: 12 of RIFF header, 8 of fmt chunk header and 16 of
    // fmt fields, which cuts just before "data".
    const struct {
        const char* name;
        std::string bytes;
        std::vector<int16_t> want;   // empty: refused
    } cases[] = {
        {"mono", wav(1, 1, 16, "", 4, mono), {1000, -2000}},
        {"stereo mixed down", wav(1, 2, 16, "", 8, stereo), {2000, -1000}},
        {"odd chunk before the data", wav(1, 1, 16, oddChunk, 4, mono), {1000, -2000}},
        {"data size left unset by a stream", wav(1, 1, 16, "", 0xFFFFFFFF, mono), {1000, -2000}},
        {"float samples", wav(3, 1, 32, "", 4, mono), {}},
        {"8-bit samples", wav(1, 1, 8, "", 4, mono), {}},
        {"no data chunk", wav(1, 1, 16, "", 0, "").substr(0, 36), {}},
        {"not RIFF", "ID3" + std::string(40, '\0'), {}},
    };
    for (const auto& c : cases) {
        qvassets::Pcm pcm;
        const bool ok = qvassets::readWav(c.bytes, pcm);
        EXPECT_EQ(ok, !c.want.empty()) << c.name;
        // After a refusal the contents of pcm are not checked.
        if (!ok) continue;
        EXPECT_EQ(pcm.samples, c.want) << c.name;
        EXPECT_EQ(pcm.sampleRate, 22050) << c.name;
    }
}

}  // namespace
