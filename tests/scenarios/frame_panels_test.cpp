// The settings panels inside the running game: the in-activity menu button back to the level
// select through a radial transition, and the main-screen sound switch by volumes alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_path.h"
#include "sim_harness.h"

namespace {

long long frameOf(const sim::Event& e) { return e["f"].get<long long>(); }

// The frame of the last `up` at (x, y).
long long lastUpAt(const sim::Run& run, double x, double y) {
    long long f = -1;
    for (const sim::Event& e : run.all("input"))
        if (e["kind"] == "up" && e["x"].get<double>() == x && e["y"].get<double>() == y) f = frameOf(e);
    return f;
}

std::vector<sim::Event> inFrame(const sim::Run& run, const char* ev, long long f) {
    std::vector<sim::Event> out;
    for (const sim::Event& e : run.all(ev))
        if (frameOf(e) == f) out.push_back(e);
    return out;
}

int soundsInFrame(const sim::Run& run, const char* file, long long f) {
    int n = 0;
    for (const sim::Event& e : inFrame(run, "sound", f)) n += e["file"] == file;
    return n;
}

TEST(InActivityPanel, TheMenuButtonReturnsToTheLevelSelectThroughARadialTransition) {
    // room decoration: the gear top left, the row sliding down, the menu button 120 below the gear
    const sim::Run run = sim::run(sim::scriptToLevel(2) +
                                  "tap 55 710\nwait 1.5\n"
                                  "tap 55 590\nwait 2\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const long long tapped = lastUpAt(run, 55, 590);
    ASSERT_GT(tapped, 0);

    // the buttons' menus keep their taps from the panel's and the activity's own handlers
    for (const char* line : {" 55,710", " 55,590", "x= 55.000000  y = 710.000000", "x= 55.000000  y = 590.000000"})
        EXPECT_TRUE(run.logs(line).empty()) << line;

    const auto stops = inFrame(run, "effects", tapped);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0]["op"], "stop-all");

    const sim::Event& scene = run.all("scene").back();
    EXPECT_EQ(scene["class"], "level_screen");
    EXPECT_EQ(scene["transition"], "radial-cw");
    EXPECT_DOUBLE_EQ(scene["duration"].get<double>(), 1.0);
    EXPECT_EQ(frameOf(scene) - tapped, 30) << "half a second after the tap";

    std::vector<long long> inputBack;
    for (const sim::Event& e : run.all("dispatch"))
        if (frameOf(e) > frameOf(scene) && e["on"] == true) inputBack.push_back(frameOf(e));
    ASSERT_FALSE(inputBack.empty());
    EXPECT_EQ(inputBack.front() - frameOf(scene), 60) << "input returns when the 1 s transition ends";
}

TEST(MainScreenPanel, TheSoundButtonSwitchesByVolumesWhileTheMusicPlaysOn) {
    // gear at (940, 70) on the main screen; the sound button slides 280 to its left
    const sim::Run run = sim::run("wait 12.6\ntap 940 70\nwait 1.5\n"
                                  "tap 660 70\nwait 1.2\ndump\n"
                                  "tap 660 70\nwait 0.5\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto& dumps = run.dumps();
    ASSERT_EQ(dumps.size(), 2u);

    struct Case {
        int dump;
        bool music;
        double musicVolume, effectsVolume;
        int taps;                 // "Tap.mp3" in the frame of the tap
    };
    const Case cases[] = {{0, false, 0, 0, 1}, {1, true, 0.2, 1, 2}};
    std::vector<long long> ups;
    for (const sim::Event& e : run.all("input"))
        if (e["kind"] == "up" && e["x"].get<double>() == 660) ups.push_back(frameOf(e));
    ASSERT_EQ(ups.size(), 2u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dump);
        const sim::Event& d = dumps[c.dump];
        EXPECT_EQ(d["globals"]["Music"], c.music);
        EXPECT_DOUBLE_EQ(d["audio"]["music_volume"].get<double>(), c.musicVolume);
        EXPECT_DOUBLE_EQ(d["audio"]["effects_volume"].get<double>(), c.effectsVolume);
        EXPECT_EQ(d["audio"]["music_playing"], true);
        EXPECT_EQ(d["audio"]["music_paused"], false);
        EXPECT_EQ(soundsInFrame(run, "Tap.mp3", ups[c.dump]), c.taps);
        EXPECT_NE(sim::findByFile(d["tree"], c.music ? "Setting_Sound-On.png" : "Setting_Sound-Off.png"), nullptr);
    }
}

}  // namespace
