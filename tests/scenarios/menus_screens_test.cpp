// The loading screen and the main screen as the trace shows them: the intro's pictures and its
// hand-over at 10 s whatever the player does, the play and video buttons, and a main screen
// built afresh whenever the level select returns to it.
#include <gtest/gtest.h>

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
    // Dumps 0 to 4: 0.5 s, 1 s, 4.5 s, 5.5 s and 6.5 s after launch.
    const PictureCase cases[] = {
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
    expectPictures(dumps, cases);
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
        {"another key", "key 4\n", nullptr, 0},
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

TEST(Mainscreen, PlacesAndAnimatesItsPicturesAsTabled) {
    // The main screen is built at 10 s; the dumps come 0.5 s and 4.5 s later.
    const sim::Run run = sim::run("wait 10.5\ndump\nwait 4\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto dumps = run.dumps();
    ASSERT_EQ(dumps.size(), 2u);

    // Dump 0: 0.5 s, dump 1: 4.5 s into the screen. Arguments after the position: scale,
    // rotation, nth of the prefix, a different vertical scale, the box's left and bottom.
    const PictureCase cases[] = {
        {0, "main-scrn_sea-2.png", 512, 384, 1.97, {}, 0, 1.07},    // from (2, 1) towards 1.7 on both axes
        {1, "main-scrn_sea-2.png", 512, 384, 1.73, {}, 0, 1.63},    // nine tenths of the way
        {0, "main-scrn_tent-sticker.png", 62, 19, 1.0},
        {0, "main-scrn_tree-1.png", 885, 340, 1.0, -0.5},            // a quarter of the way to -2
        {0, "main-scrn_tree-2.png", 865, 331, 1.0, 0.0, 0, {}, 865, 331},   // anchor (0, 0)
        {1, "main-scrn_tree-3.png", 864, 360, 1.0, 1.0},
        {0, "main-scrn_tree-4.png", 870, 346, 1.0, 0.0, 0, {}, 834, 346},   // anchor (0.3, 0)
        {0, "main-scrn_tree-5.png", 870, 348, 1.0, 0.0, 0, {}, 750, 196},   // anchor (1, 0.8)
        {1, "main-scrn_tree-6.png", 870, 354, 0.975, {}, 0, {}, {}, 354},
        {0, "crab-", 500, -68, {}, {}, 0},                           // a tenth of its walk up
        {0, "crab-", 800, -100, {}, {}, 1},                          // waits 2 s first
        {1, "crab-", 500, 188, {}, {}, 0},
        {1, "crab-", 800, 60, {}, {}, 1},
        {0, "tital.png", 506, 655, 0.0},                             // pops in after 1 s
        {1, "tital.png", 506, 655, 0.9, 1.5},
        {0, "Play_Button.png", 625, 265, 0.0, -30.0},
        {1, "Play_Button.png", 625, 265, 0.9, -30.0},
        {0, "Video_btn.png", 970, 715, 0.8},
    };
    expectPictures(dumps, cases);
}

TEST(Mainscreen, PlayOpensTheLevelSelectOnlyOnceItHasPoppedIn) {
    // At 11 s the play button is still at scale 0; at 12.6 s it has popped in.
    const sim::Run run = sim::run("wait 11\ntap-on Play_Button.png\nwait 1.6\ntap-on Play_Button.png\nframes 2\n");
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
    const sim::Run run = sim::run(kToMainScreen + "tap-on Video_btn.png\nframes 10\nkey back\ntap-on Play_Button.png\nwait 1\nkey back\n");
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
        {"home button", "tap-on Setting_Home.png\n", "progress-in-out", "tap_sound.mp3"},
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

// Keys other than back do nothing anywhere; a cancelled touch is logged by the main screen and
// the level select only (the loading screen has no cancelled handler).
TEST(MenuScreens, OtherKeysDoNothingAndOnlyWindowFormsLogACancel) {
    struct Case {
        const char* name;
        std::string reach;
        const char* screen;
        size_t cancelLogs;
    };
    const Case cases[] = {
        {"loading screen", "wait 1\n", "Loading_Screen", 0},
        {"main screen", kToMainScreen, "Mainscreen", 1},
        {"level select", kToLevelSelect, "level_screen", 1},
    };
    for (const Case& c : cases) {
        const sim::Run run = sim::run(c.reach + "key 4\nframes 2\ndown 300 600\ncancel\nframes 2\n");
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.stderrText;

        const auto keys = inputsOf(run, "key");
        ASSERT_EQ(keys.size(), 1u) << c.name;
        const long long pressed = frameOf(keys[0]);
        EXPECT_EQ(run.all("scene").back()["class"], c.screen) << c.name << ": the screen stays";
        EXPECT_EQ(bridgeCalls(since(run, "bridge", pressed), "extiDialog"), 0) << c.name;
        EXPECT_TRUE(since(run, "sound", pressed).empty()) << c.name;
        EXPECT_TRUE(run.logs("You pressed back button").empty()) << c.name;
        EXPECT_EQ(run.logs("touch cancelled").size(), c.cancelLogs) << c.name;
    }
}

}  // namespace
