// The celebration on a bare activity-form screen: which burst and voice each draw gives, their
// spread over many celebrations, the burst's placement, missing bursts, and input coming back
// 0.7 s after the first of two celebrations.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "frame/celebration.h"
#include "frame/screen_frame.h"
#include "frame_test_support.h"

namespace {

// The order matters: the first draw modulo 3 indexes this table and kCaseLines alike, so the two
// must stay in step.
constexpr const char* kBursts[] = {"like.plist", "ToolCompleteParticle.plist", "dress.plist"};
constexpr const char* kCaseLines[] = {"case1", "case2", "case3"};
// Indexed by the second draw modulo 18. The names are compared letter for letter with the sound
// events, so their spelling has to stay exactly as it is.
constexpr const char* kVoices[] = {
    "Amazing.mp3",   "Beautiful.mp3", "Brilliant.mp3", "Excillant.mp3",   "Fantastic.mp3", "Genius.mp3",
    "Good Job.mp3",  "Good One.mp3",  "Great.mp3",     "Intelligent.mp3", "Love Ir.mp3",   "Lovely.mp3",
    "Owsam.mp3",     "Pritty.mp3",    "Superb.mp3",    "Thats Great.mp3", "Too Good.mp3",  "Well Done.mp3",
};
// At 60 frames a second, 0.7 x 60 = 42.
constexpr int kInputBackFrames = 42;   // 0.7 s

class Stage final : public ScreenFrame {
public:
    Stage() : ScreenFrame({.className = "Stage", .handshake = false}) {}
};

class CelebrationTest : public frametest::FrameTest {
protected:
    // A fresh engine and a running scene holding the stage.
    Stage* startStage(bool withBursts = true) {
        // The reset comes first, so that the assets and the scene are set up in the fresh engine.
        qv::resetEngine();
        useAssets(withBursts);
        qv::Scene* scene = startScene();
        return scene->addChild(createScreen<Stage>());
    }
    // Runs frames until dispatching is back on; returns how many it took (at most `limit`).
    static int framesUntilInput(int limit = 200) {
        // A frame runs before each check, so the result is at least 1 even if input was on
        // already. Running out of frames gives -1, which no expected count equals.
        for (int n = 1; n <= limit; ++n) {
            runFrames(1);
            if (qv::dispatcher().isEnabled()) return n;
        }
        return -1;
    }
    Celebration celebration_{};
};

// Each pair of draws names its burst (r mod 3) and its voice (s mod 18).
TEST_F(CelebrationTest, TheTwoDrawsPickTheBurstAndTheVoice) {
    Stage* stage = startStage();
    for (uint32_t seed : {1u, 7u, 2024u, 99991u}) {
        SCOPED_TRACE(seed);
        qv::random().seed(seed);
        // The declarators are evaluated left to right, so r is the first draw and s the second,
        // the order in which celebrate must use them.
        const uint32_t r = qv::random().next(), s = qv::random().next();
        // Seeding again rewinds the generator, so celebrate draws the same two numbers.
        qv::random().seed(seed);
        sink.events.clear();
        celebrate(*stage, celebration_);
        ASSERT_NE(celebration_.latestBurst, nullptr);
        EXPECT_EQ(celebration_.latestBurst->file(), kBursts[r % 3]);
        std::vector<std::string> caseLines;
        for (const auto& e : sink.all("log"))
            if (e.fields.value("text", "").starts_with("case")) caseLines.push_back(e.fields.value("text", ""));
        EXPECT_EQ(caseLines, std::vector<std::string>{kCaseLines[r % 3]});
        const auto sounds = sink.all("sound");
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0].fields.value("file", ""), kVoices[s % 18]);
        // The fallbacks here, true and 0.0 below, are the opposite of what is expected, so an
        // event lacking the field fails instead of passing by default.
        EXPECT_EQ(sounds[0].fields.value("loop", true), false);
        EXPECT_EQ(sounds[0].fields.value("gain", 0.0), 1.0);
    }
}

TEST_F(CelebrationTest, OverManyCelebrationsEveryBurstAndVoiceComesRoughlyEquallyOften) {
    constexpr int kCelebrations = 3600;
    Stage* stage = startStage();
    qv::random().seed(20240611);
    std::map<std::string, int> bursts, voices;
    for (int i = 0; i < kCelebrations; ++i) {
        celebrate(*stage, celebration_);
        ++bursts[celebration_.latestBurst->file()];
    }
    for (const auto& e : sink.all("sound")) ++voices[e.fields.value("file", "")];
    // Each burst is expected 1200 times, give or take 120, and each voice 200 times, give or take
    // 60. The fixed seed makes the counts the same on each run.
    for (const char* b : kBursts) EXPECT_NEAR(bursts[b], kCelebrations / 3, kCelebrations / 3 / 10) << b;
    for (const char* v : kVoices) EXPECT_NEAR(voices[v], kCelebrations / 18, kCelebrations / 18 * 3 / 10) << v;
    // Looking up a name in the loops above adds it to the map if it was absent, so a size of
    // exactly 3 means that no burst outside the table turned up.
    EXPECT_EQ(bursts.size(), 3u);
    EXPECT_EQ(voices.size(), 18u) << "no voice outside the table";
}

TEST_F(CelebrationTest, TheBurstGoesOnTheScreenAtThePointAboveTheContent) {
    struct Case {
        std::optional<qv::Vec2> scale;
        qv::Vec2 want;
    };
    // Without a scale the burst keeps 1 on both axes; with one, x and y are applied separately.
    for (const Case& c : {Case{std::nullopt, {1, 1}}, Case{qv::Vec2{1.25f, 0.75f}, {1.25f, 0.75f}}}) {
        Stage* stage = startStage();
        // The point has to be set before celebrate, which places the burst there.
        celebration_.point = {300, 420};
        celebrate(*stage, celebration_, c.scale);
        qv::ParticleSystem* burst = celebration_.latestBurst;
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->parent(), stage);
        EXPECT_EQ(burst->position(), (qv::Vec2{300, 420}));
        EXPECT_EQ(burst->localZOrder(), 5);
        EXPECT_FLOAT_EQ(burst->scaleX(), c.want.x);
        EXPECT_FLOAT_EQ(burst->scaleY(), c.want.y);
    }
}

TEST_F(CelebrationTest, WithoutBurstFilesNoVoicePlaysAndInputStillReturnsAfterSevenTenths) {
    Stage* stage = startStage(false);
    const size_t childrenBefore = stage->children().size();
    celebrate(*stage, celebration_);
    // Input goes off within the call itself, before a frame has run, and does so even when there
    // is no burst to show.
    EXPECT_FALSE(qv::dispatcher().isEnabled());
    EXPECT_EQ(celebration_.latestBurst, nullptr);
    EXPECT_EQ(stage->children().size(), childrenBefore);
    EXPECT_TRUE(sink.all("sound").empty());
    // No frame has run since celebrate, so the count covers the whole wait.
    EXPECT_EQ(framesUntilInput(), kInputBackFrames);
}

TEST_F(CelebrationTest, ASecondCelebrationWithinSevenTenthsDoesNotDelayTheReturnOfInput) {
    Stage* stage = startStage();
    celebrate(*stage, celebration_);
    qv::ParticleSystem* first = celebration_.latestBurst;
    runFrames(30);
    celebrate(*stage, celebration_);
    EXPECT_NE(celebration_.latestBurst, first);
    // 30 of the 42 frames are over, so 12 remain. Had the second celebration restarted the wait,
    // it would be 42 again.
    EXPECT_EQ(framesUntilInput(), kInputBackFrames - 30);
}

}  // namespace
