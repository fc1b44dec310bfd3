// Audio: each request's trace event and device call, missing files, volumes that never stop
// anything, and the bookkeeping of music state and looping effects.

#include <gtest/gtest.h>

#include <functional>

#include "engine/engine.h"
#include "service_test_support.h"

namespace {

using nlohmann::json;

// Records what reached the device, one line per call.
class RecordingDevice : public qv::AudioDevice {
public:
    // " loop" is added only for looping playback, so comparing the line also checks the flag.
    void playMusic(const std::string& path, bool loop) override { log("playMusic " + path + (loop ? " loop" : "")); }
    void stopMusic() override { log("stopMusic"); }
    void pauseMusic() override { log("pauseMusic"); }
    void resumeMusic() override { log("resumeMusic"); }
    // std::to_string writes six decimals, hence expectations such as "0.500000".
    void setMusicVolume(float v) override { log("setMusicVolume " + std::to_string(v)); }
    // Of the parameters only the loop flag is logged here; pitch, pan and gain are checked through
    // the trace event.
    void playEffect(int id, const std::string& path, const qv::EffectParams& p) override {
        log("playEffect " + std::to_string(id) + " " + path + (p.loop ? " loop" : ""));
    }
    void stopEffect(int id) override { log("stopEffect " + std::to_string(id)); }
    void stopAllEffects() override { log("stopAllEffects"); }
    void pauseAllEffects() override { log("pauseAllEffects"); }
    void resumeAllEffects() override { log("resumeAllEffects"); }
    void setEffectsVolume(float v) override { log("setEffectsVolume " + std::to_string(v)); }

    std::vector<std::string> calls;

private:
    void log(std::string s) { calls.push_back(std::move(s)); }
};

// Points the global audio service at a recording device and a temporary asset folder, so a test
// can compare what was traced with what reached the device.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine is global and outlives a test. Tests count on a fresh start, for example on
        // the first effect getting id 1.
        qv::resetEngine();
        // The content is no real sound. Nothing decodes it, since the device only logs the path;
        // the file just has to exist.
        dir.write("bgm.mp3", "tone");
        dir.write("touch (3).mp3", "tone");
        qv::assets::setRoot(dir.path());
        qv::audio().setDevice(&device);
    }
    // The device is a member of the fixture and dies with it, so the global service must let go of
    // the pointer first.
    void TearDown() override { qv::audio().setDevice(nullptr); }

    qvtest::TempDir dir;
    qvtest::TraceCapture trace;
    RecordingDevice device;
};

// The cases share one Audio and run in table order. Their order matters: the stop by id refers to
// the effect played just before it, which got id 1.
TEST_F(AudioTest, EachRequestWritesItsEventAndReachesTheDevice) {
    qv::Audio& a = qv::audio();
    const struct {
        const char* what;
        std::function<void()> request;
        // Compared exactly, which works because 1.5, -0.5, 0.25 and 0.5 have exact binary forms. A
        // value such as 0.1 would differ once a float had been widened to a double.
        json event;
        std::string deviceCall;
    } cases[] = {
        {"play music", [&] { a.playMusic("bgm.mp3", true); },
         {{"ev", "music"}, {"op", "play"}, {"file", "bgm.mp3"}, {"loop", true}}, "playMusic " + dir.file("bgm.mp3") + " loop"},
        {"pause music", [&] { a.pauseMusic(); }, {{"ev", "music"}, {"op", "pause"}}, "pauseMusic"},
        {"resume music", [&] { a.resumeMusic(); }, {{"ev", "music"}, {"op", "resume"}}, "resumeMusic"},
        {"stop music", [&] { a.stopMusic(); }, {{"ev", "music"}, {"op", "stop"}}, "stopMusic"},
        {"play effect", [&] { a.playEffect("touch (3).mp3", {.loop = true, .pitch = 1.5f, .pan = -0.5f, .gain = 0.25f}); },
         {{"ev", "sound"}, {"file", "touch (3).mp3"}, {"loop", true}, {"pitch", 1.5}, {"pan", -0.5}, {"gain", 0.25}, {"id", 1}},
         "playEffect 1 " + dir.file("touch (3).mp3") + " loop"},
        {"stop one effect", [&] { a.stopEffect(1); }, {{"ev", "effects"}, {"op", "stop"}, {"id", 1}}, "stopEffect 1"},
        {"stop all effects", [&] { a.stopAllEffects(); }, {{"ev", "effects"}, {"op", "stop-all"}}, "stopAllEffects"},
        {"pause all effects", [&] { a.pauseAllEffects(); }, {{"ev", "effects"}, {"op", "pause-all"}}, "pauseAllEffects"},
        {"resume all effects", [&] { a.resumeAllEffects(); }, {{"ev", "effects"}, {"op", "resume-all"}}, "resumeAllEffects"},
        {"music volume", [&] { a.setMusicVolume(0.5f); }, {{"ev", "volume"}, {"music", 0.5}}, "setMusicVolume 0.500000"},
        {"effects volume", [&] { a.setEffectsVolume(0); }, {{"ev", "volume"}, {"effects", 0.0}}, "setEffectsVolume 0.000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both records are emptied before the request, so the checks below see this case alone.
        trace.clear();
        device.calls.clear();
        c.request();
        ASSERT_EQ(trace.events.size(), 1u);
        EXPECT_EQ(trace.events[0], c.event);
        // Comparing the whole list also catches a second, unwanted device call.
        EXPECT_EQ(device.calls, std::vector<std::string>{c.deviceCall});
    }
}

TEST_F(AudioTest, MissingFileIsReportedYetStillPlayedWithAnId) {
    qv::Audio& a = qv::audio();
    a.playMusic("gone.mp3", true);
    const int id = a.playEffect("nope.mp3");
    // A real effect never has id 0 here, even when its file is missing, so the caller can go on
    // using the id as usual.
    EXPECT_NE(id, 0);
    EXPECT_EQ(trace.all("music").size(), 1u);
    EXPECT_EQ(trace.all("sound").size(), 1u);
    const auto missing = trace.all("missing");
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0]["file"], "gone.mp3");
    EXPECT_EQ(missing[1]["file"], "nope.mp3");
    EXPECT_EQ(trace.logsStartingWith("AUDIO: [nope.mp3]").size(), 1u);
    // The music state follows the request, not the file: missing music counts as playing, and both
    // requests still reach the device.
    EXPECT_TRUE(a.isMusicPlaying());
    EXPECT_EQ(device.calls.size(), 2u);
}

TEST_F(AudioTest, VolumesNeverStopAnythingAndAreClamped) {
    qv::Audio& a = qv::audio();
    a.playMusic("bgm.mp3", true);
    const int loop = a.playEffect("touch (3).mp3", {.loop = true});
    // Drops the two play calls, so that only calls caused by volume changes are searched below.
    device.calls.clear();
    // Zero volume is silence and not a stop: the music stays playing and unpaused and the loop
    // keeps its id, so raising the volume again needs no new play request.
    a.setMusicVolume(0);
    a.setEffectsVolume(0);
    a.setMusicVolume(1);
    EXPECT_TRUE(a.isMusicPlaying());
    EXPECT_FALSE(a.isMusicPaused());
    EXPECT_EQ(a.loopingEffects(), std::vector<int>{loop});
    // The bare word "stop" matches stopMusic, stopEffect and stopAllEffects alike.
    for (const auto& call : device.calls) EXPECT_EQ(call.find("stop"), std::string::npos) << call;

    // Volumes are held between 0 and 1: 3 becomes 1 and -1 becomes 0.
    a.setMusicVolume(3);
    a.setEffectsVolume(-1);
    EXPECT_EQ(a.musicVolume(), 1.0f);
    EXPECT_EQ(a.effectsVolume(), 0.0f);
}

TEST_F(AudioTest, KeepsMusicStateAndLoopingEffectsUntilStopped) {
    qv::Audio& a = qv::audio();
    a.pauseMusic();   // nothing plays: nothing is paused
    EXPECT_FALSE(a.isMusicPaused());
    a.playMusic("bgm.mp3", true);
    a.pauseMusic();
    // Paused music still counts as playing; the two states are separate, and only stopMusic ends
    // the first.
    EXPECT_TRUE(a.isMusicPlaying());
    EXPECT_TRUE(a.isMusicPaused());
    a.resumeMusic();
    EXPECT_FALSE(a.isMusicPaused());
    a.stopMusic();
    EXPECT_FALSE(a.isMusicPlaying());
    // The name of the last music outlives the stop.
    EXPECT_EQ(a.musicFile(), "bgm.mp3");

    // A one-shot effect takes an id from the same rising sequence as the loops but isn't listed
    // among them, so only loopA and loopB are expected, in the order they were started.
    const int once = a.playEffect("touch (3).mp3");
    const int loopA = a.playEffect("touch (3).mp3", {.loop = true});
    const int loopB = a.playEffect("touch (3).mp3", {.loop = true});
    EXPECT_LT(once, loopA);
    EXPECT_LT(loopA, loopB);
    EXPECT_EQ(a.loopingEffects(), (std::vector<int>{loopA, loopB}));
    a.pauseAllEffects();
    // Pausing isn't stopping: both loops stay listed.
    EXPECT_EQ(a.loopingEffects().size(), 2u);
    a.stopEffect(loopA);
    a.stopEffect(loopA);   // stale: harmless
    a.stopEffect(0);
    EXPECT_EQ(a.loopingEffects(), std::vector<int>{loopB});
    // Puts a second loop beside loopB, so that stopAllEffects has more than one to forget.
    a.playEffect("touch (3).mp3", {.loop = true});
    a.stopAllEffects();
    EXPECT_TRUE(a.loopingEffects().empty());
}

TEST_F(AudioTest, WorksSilentlyWithoutADevice) {
    qv::audio().setDevice(nullptr);
    qv::audio().playMusic("bgm.mp3", false);
    // Ids and the list of loops are kept by Audio itself, so an effect can be started and stopped
    // by id with no device at all.
    qv::audio().stopEffect(qv::audio().playEffect("touch (3).mp3", {.loop = true}));
    EXPECT_TRUE(qv::audio().loopingEffects().empty());
    // The fixture's device still exists but was detached above, so its empty list shows that
    // nothing reached it.
    EXPECT_TRUE(device.calls.empty());
}

}  // namespace
