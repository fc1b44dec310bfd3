// The loading screen and the main screen as the trace shows them: the intro's pictures and its
// hand-over at 10 s whatever the player does, the play and video buttons, and a main screen
// built afresh whenever the level select returns to it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "menus_scenario.h"

namespace {

using namespace menus_scenario;

TEST(LoadingScreen, PlacesAndAnimatesItsPicturesAsTabled) {
    const sim::Run run = sim::run("wait 0.5\ndump\nwait 0.5\ndump\nwait 3.5\ndump\nwait 1\ndump\nwait 1\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto dumps = run.dumps();
    ASSERT_EQ(dumps.size(), 5u);

    // A point (a, b) of the screen's table lands at (a * 4/3, b * 3/4).
    struct Case {
        int dump;                 // 0: 0.5 s, 1: 1 s, 2: 4.5 s, 3: 5.5 s, 4: 6.5 s after launch
        const char* picture;      // prefix, since frame animations change the file
        double x, y;
        std::optional<double> scale{};
        std::optional<double> rotation{};
        size_t nth = 0;           // among the pictures with that prefix, in drawing order
    };
    const Case cases[] = {
        {0, "Tree-1.png", 336.288, 81.374, 1.0, -1.0},   // halfway through rotate-to -2
        {0, "Tree-2.png", 529.304, 101.591, 1.0, 1.0},
        {1, "Loading_Background.png", 512, 384, 1.0},
        {1, "Cloud-1.png", 1200, 510},                   // 1 s of its 12 s drift
        {1, "Loading-", 512, 360, 0.0},                  // invisible until it grows at 3 s
        {1, "Loding_Salon_Title.png", 512, 1125},        // waits 2 s above the screen
        {1, "boy", 961.717, 191.664},                    // halfway in
        {1, "girl", -266.667, 157.914},                  // waits 2 s
        {2, "Loding_Salon_Title.png", 512, 600},
        {2, "boy", 856.766, 225.414},
        {2, "girl", 180.553, 217.914},
        {2, "Loading-", 512, 360, 0.5},                  // halfway through its 3 s growth
        {3, "Bird-", -175.467, 504.9, {}, {}, 0},       // second pass: from where the third bird started
        {4, "Loading-", 512, 360, 1.0},
    };
    for (const Case& c : cases) {
        const auto found = byPrefix(dumps[c.dump]["tree"], c.picture);
        ASSERT_GT(found.size(), c.nth) << c.picture;
        const sim::Event* n = found[c.nth];
        EXPECT_TRUE(near(num(*n, "x"), c.x) && near(num(*n, "y"), c.y))
            << c.picture << " in dump " << c.dump << " at " << (*n)["x"] << ", " << (*n)["y"];
        if (c.scale) {
            EXPECT_TRUE(near(num(*n, "sx"), *c.scale) && near(num(*n, "sy"), *c.scale)) << c.picture;
        }
        if (c.rotation) {
            EXPECT_TRUE(near(num(*n, "rot"), *c.rotation)) << c.picture << " " << (*n)["rot"];
        }
    }
}

TEST(LoadingScreen, HandsOverToTheMainScreenAtTenSecondsWhateverThePlayerDoes) {
    struct Case {
        const char* name;
        const char* input;        // at 2 s
        const char* expectedLog;  // null: none to check
        int exitDialogs;
    };
    const Case cases[] = {
        {"no input", "", nullptr, 0},
        {"taps", "tap 512 384\nwait 1\ntap 100 700\n", "x= 512.000000  y = 384.000000", 0},
        {"back key", "key back\n", "You pressed back button", 1},
    };
    for (const Case& c : cases) {
        const sim::Run run = sim::run(std::string("wait 2\n") + c.input + "wait 9\n");
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.stderrText;

        const auto scenes = run.all("scene");
        ASSERT_EQ(scenes.size(), 2u) << c.name;
        EXPECT_EQ(scenes[0]["class"], "Loading_Screen") << c.name;
        EXPECT_EQ(scenes[1]["class"], "Mainscreen") << c.name;
        EXPECT_EQ(scenes[1]["transition"], "none") << c.name;
        const double handOver = num(scenes[1], "t");
        EXPECT_TRUE(handOver >= 10 - 1e-6 && handOver <= 10 + kFrame + 1e-6) << c.name << " at " << handOver;

        if (c.expectedLog) {

            EXPECT_EQ(run.logs(c.expectedLog).size(), 1u) << c.name;

        }
        EXPECT_EQ(bridgeCalls(run.all("bridge"), "extiDialog"), c.exitDialogs) << c.name;

        // The scale handshake waits 5 s.
        const auto polls = run.logs("continues call= 1.000000");
        ASSERT_FALSE(polls.empty()) << c.name;
        const double firstPoll = num(polls.front(), "t");
        EXPECT_TRUE(firstPoll >= 5 && firstPoll <= 5 + 2 * kFrame + 1e-6) << c.name << " at " << firstPoll;
    }
}

TEST(Mainscreen, PlayOpensTheLevelSelectOnlyOnceItHasPoppedIn) {
    // At 11 s the play button is still at scale 0; at 12.6 s it has popped in.
    const sim::Run run = sim::run("wait 11\ntap 625 265\nwait 1.6\ntap 625 265\nframes 2\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    const auto downs = inputsOf(run, "down");
    ASSERT_EQ(downs.size(), 2u);
    const auto levelSelect = scenesOf(run, "level_screen");
    ASSERT_EQ(levelSelect.size(), 1u) << "the early tap hit nothing";
    EXPECT_EQ(frameOf(levelSelect[0]), frameOf(downs[1]));
    EXPECT_EQ(levelSelect[0]["transition"], "none");
    EXPECT_EQ(soundsOf(since(run, "sound", frameOf(downs[0])), "tap_sound.mp3"), 1);
}

TEST(Mainscreen, VideoButtonHoldsAllInputBackForEightTenthsOfASecond) {
    const sim::Run run = sim::run(kToMainScreen + "tap 970 715\nframes 10\nkey back\ntap 625 265\nwait 1\nkey back\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    const long long mainFrame = frameOf(scenesOf(run, "Mainscreen").at(0));
    EXPECT_EQ(soundsOf(since(run, "sound", mainFrame), "select.mp3"), 1);
    EXPECT_EQ(bridgeCalls(run.all("bridge"), "displayVideoAds"), 1);

    const auto switches = since(run, "dispatch", mainFrame);
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_EQ(switches[0]["on"], false);
    EXPECT_EQ(switches[1]["on"], true);
    EXPECT_EQ(frameOf(switches[1]) - frameOf(switches[0]), 48) << "0.8 s";

    const auto keys = inputsOf(run, "key");
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0]["delivered"], false);
    EXPECT_EQ(keys[1]["delivered"], true);
    EXPECT_EQ(bridgeCalls(run.all("bridge"), "extiDialog"), 1) << "only the key after the hold";
    EXPECT_TRUE(scenesOf(run, "level_screen").empty()) << "the play tap during the hold was dropped";
}

TEST(Mainscreen, ReturningFromTheLevelSelectBuildsItAfresh) {
    struct Case {
        const char* name;
        const char* input;
        const char* transition;
        const char* sound;
    };
    const Case cases[] = {
        {"home button", "tap 81 698\n", "progress-in-out", "tap_sound.mp3"},
        {"back key", "key back\n", "none", "select.mp3"},
    };
    for (const Case& c : cases) {
        const sim::Run run = sim::run(kToLevelSelect + c.input + "wait 1.25\ndump\n");
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.stderrText;

        const auto mains = scenesOf(run, "Mainscreen");
        ASSERT_EQ(mains.size(), 2u) << c.name;
        EXPECT_EQ(mains[1]["transition"], c.transition) << c.name;
        const long long back = frameOf(mains[1]);
        EXPECT_EQ(soundsOf(since(run, "sound", back), c.sound), 1) << c.name;
        const auto effects = since(run, "effects", back);
        ASSERT_FALSE(effects.empty()) << c.name;
        EXPECT_EQ(effects[0]["op"], "resume-all") << c.name;

        // The more-games page is asked for again, 0.5 s after the new build.
        std::vector<sim::Event> more;
        for (const sim::Event& e : since(run, "bridge", back))
            if (e["method"] == "moreGames") more.push_back(e);
        ASSERT_EQ(more.size(), 1u) << c.name;
        EXPECT_EQ(frameOf(more[0]) - back, 30) << c.name;

        // Pop-ins, crabs and the panel start over.
        const auto dumps = run.dumps();
        ASSERT_EQ(dumps.size(), 1u);
        const sim::Event& tree = dumps[0]["tree"];
        const sim::Event* play = sim::findByFile(tree, "Play_Button.png");
        ASSERT_NE(play, nullptr) << c.name;
        EXPECT_EQ(num(*play, "sx"), 0) << c.name << ": pops in at 1.5 s";
        double lowestCrab = 1e9;
        for (const sim::Event* n : byPrefix(tree, "crab-")) lowestCrab = std::min(lowestCrab, num(*n, "y"));
        EXPECT_TRUE(near(lowestCrab, -100)) << c.name << ": the second crab waits at the bottom";
        const sim::Event* panel = sim::findByClass(tree, "Baby_setting_panel");
        ASSERT_NE(panel, nullptr) << c.name;
        EXPECT_TRUE(near(num(*panel, "x"), 840) && near(num(*panel, "y"), -30)) << c.name;
        EXPECT_EQ((*panel)["z"], 100) << c.name;
    }
}

}  // namespace
