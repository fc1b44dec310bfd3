// Asset manifest and placeholder files: good and bad manifest lines, errors that point at
// file:line, names listed twice, and placeholder bytes the engine accepts.

#include <gtest/gtest.h>

#include <cstring>

#include "assets/generator/manifest.h"
#include "assets/generator/placeholder_files.h"
#include "assets/generator/speech.h"
#include "engine/particles.h"

namespace {

using qvassets::Entry;
using qvassets::Kind;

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
    for (const char* quiet : {"", "   ", "# a comment", "   # picture 1 1 a.png"}) {
        Entry e;
        bool isEntry = true;
        std::string error;
        EXPECT_TRUE(qvassets::parseLine(quiet, e, isEntry, error));
        EXPECT_FALSE(isEntry) << quiet;
    }
}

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
    EXPECT_EQ(entries[1].where, "hotel.txt:3");
}

TEST(AssetManifest, ASoundAlsoListedAsAVoiceIsAVoice) {
    std::vector<Entry> entries;
    const auto errors = qvassets::mergeManifests(
        {{"frame.txt", "sound Good Job.mp3\nsound Tap.mp3\n"}, {"voices.txt", "voice Good Job.mp3\n"}}, entries);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].kind, qvassets::Kind::Voice);
    EXPECT_EQ(entries[1].kind, qvassets::Kind::Sound);
}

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
    EXPECT_LE(c.duration + c.lifespan + c.lifespanVariance, 1.5);   // gone within a celebration
    EXPECT_GT(c.maxParticles, 0);
    EXPECT_TRUE(c.textureFile.empty());
}

TEST(PlaceholderFiles, ToneIsAWaveFileOfItsDeclaredLength) {
    const std::string wav = qvassets::toneWav("touch (3).mp3");
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(wav.substr(36, 4), "data");
    uint32_t riff = 0, data = 0;
    std::memcpy(&riff, wav.data() + 4, 4);
    std::memcpy(&data, wav.data() + 40, 4);
    EXPECT_EQ(riff, wav.size() - 8);
    EXPECT_EQ(data, wav.size() - 44);
    EXPECT_NE(wav, qvassets::toneWav("fire (2).mp3"));   // names sound apart
}

}  // namespace
