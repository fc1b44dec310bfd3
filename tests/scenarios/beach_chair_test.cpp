// Beach chair corner through the simulator: the four panel buttons step their items through
// five pictures with a celebration each, the ball rolls out and back by its tag, input is held
// off after a change (0.7 s) and after a ball tap (2 s), and the shell's two walks alternate.
#include <gtest/gtest.h>

#include "tests/scenarios/beach_scenario.h"

namespace {

using beach_scenario::numbered;
using beach_scenario::tap;

const std::vector<std::string> kNoLog = {"--no-log"};
const std::string kInputBack = "wait 0.8\n";   // after a change

struct ButtonCase {
    const char* button;     // the panel button's picture
    const char* pattern;    // its item's pictures
    double itemX, itemY;
};
const ButtonCase kButtons[] = {
    {"ZephraChairView_Penel-1.png", "Chair view_Chair%d.png", 344, 303},
    {"ZephraChairView_Penel-2.png", "Chair view_Umbrella%d.png", 355, 440},
    {"ZephraChairView_Penel-3.png", "Chair view_Juice-Glass%d.png", 168, 228},
    {"ZephraChairView_Penel-4.png", "Chair view_Goggles%d.png", 207, 180},
};
const std::string kBall = "tap-on Chair view_Toy1.png\n";

bool isCelebration(const sim::Event& p) {
    const std::string f = p["file"];
    return f == "like.plist" || f == "ToolCompleteParticle.plist" || f == "dress.plist";
}

}  // namespace

TEST(BeachChair, EachButtonStepsItsItemThroughFivePicturesWithACelebrationThere) {
    std::string script = sim::scriptToLevel(6);
    for (const auto& b : kButtons) {
        script += "tap-on " + std::string(b.button) + "\n" + kInputBack + "dump\n";
        for (int i = 2; i <= 5; ++i) script += "tap-on " + std::string(b.button) + "\n" + kInputBack;
        script += "dump\n";
    }
    const sim::Run run = sim::run(script, kNoLog);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(run.all("missing").empty()) << run.all("missing").front().dump();
    const auto dumps = run.dumps();
    ASSERT_EQ(dumps.size(), 2 * std::size(kButtons));

    std::vector<sim::Event> bursts;
    for (const auto& p : run.all("particle"))
        if (isCelebration(p)) bursts.push_back(p);
    ASSERT_EQ(bursts.size(), 5 * std::size(kButtons));

    for (size_t b = 0; b < std::size(kButtons); ++b) {
        const ButtonCase& c = kButtons[b];
        SCOPED_TRACE(c.pattern);
        const auto* first = sim::findByFile(dumps[2 * b]["tree"], numbered(c.pattern, 2));
        ASSERT_NE(first, nullptr) << "the first tap shows picture 2";
        EXPECT_EQ((*first)["x"], c.itemX);
        EXPECT_EQ((*first)["y"], c.itemY);
        EXPECT_NE(sim::findByFile(dumps[2 * b + 1]["tree"], numbered(c.pattern, 1)), nullptr) << "five taps wrap to 1";
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(bursts[5 * b + i]["x"], c.itemX);
            EXPECT_EQ(bursts[5 * b + i]["y"], c.itemY);
        }
    }

    // drawing order: the second copy of the background part covers the crab and the toys; the
    // changeable items, the ball and the shell over it; the panel buttons on top
    const std::vector<std::string> kOrder = {
        "Chair view_Bg.jpg",        "Chair view_Bg-WaterAnimation", "Chair view_BgPart.png", "Chair view_BgPart2.png",
        "Chair view_Crab",          "Chair view_Toy2.png",          "Chair view_Toy3.png",   "Chair view_Toy4.png",
        "Chair view_Toy5.png",      "Chair view_Toy6.png",          "Chair view_BgPart2.png", "Chair view_Umbrella",
        "Chair view_Chair",         "Chair view_Table1.png",        "Chair view_Juice-Glass", "Chair view_Goggles",
        "Chair view_Toy1.png",      "Chair view_Shell",             "ZephraChairView_Penel-1.png",
        "ZephraChairView_Penel-2.png", "ZephraChairView_Penel-3.png", "ZephraChairView_Penel-4.png",
    };
    EXPECT_TRUE(beach_scenario::startsWithEach(beach_scenario::drawingOrder(dumps[0]["tree"], "Chair_view"), kOrder));

    // the interstitial on the tap that finds applovin_show at 8, the ninth
    std::vector<long> taps;
    for (const auto& d : beach_scenario::downs(run))
        if (d.delivered && d.y == 55) taps.push_back(d.frame);
    ASSERT_EQ(taps.size(), 20u);
    EXPECT_EQ(beach_scenario::bridgeCalls(run, "AppLovin_FullAd"), std::vector<long>{taps[8]});
    EXPECT_EQ(dumps.back()["globals"]["applovin_show"], 20);
}

TEST(BeachChair, BallRollsOutAndBackByItsTagWithoutSoundOrCount) {
    const std::string script = sim::scriptToLevel(6) + kBall + "wait 2.1\ndump\n" + kBall + "wait 2.1\ndump\n" + kBall +
                               "wait 2.1\ndump\n";
    const sim::Run run = sim::run(script, kNoLog);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto dumps = run.dumps();
    ASSERT_EQ(dumps.size(), 3u);

    struct Rest {
        double x, y, rot;
        int tag;
    };
    const Rest kRests[] = {{551, 124, 360, 2}, {320, 114, 0, 1}, {551, 124, 360, 2}};
    for (size_t i = 0; i < std::size(kRests); ++i) {
        SCOPED_TRACE(i);
        const auto* ball = sim::findByFile(dumps[i]["tree"], "Chair view_Toy1.png");
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ((*ball)["x"], kRests[i].x);
        EXPECT_EQ((*ball)["y"], kRests[i].y);
        EXPECT_NEAR((*ball)["rot"].get<double>(), kRests[i].rot, 1e-3);
        EXPECT_EQ((*ball)["tag"], kRests[i].tag);
        EXPECT_EQ(dumps[i]["globals"]["applovin_show"], 0);
    }
    const long entered = beach_scenario::sceneFrame(run, "Chair_view");
    for (const auto& s : run.all("sound")) EXPECT_LT(s["f"].get<long>(), entered + 60) << s["file"];
}

TEST(BeachChair, ATapIsNotReceivedWhileAChangeOrABallRollHoldsInputOff) {
    struct HoldCase {
        const char* what;
        double x, y;            // first tap, then one just before the hold ends and one just after
        double laterX, laterY;  // where the third tap aims
        double hold;            // seconds
    };
    const HoldCase kCases[] = {
        {"picture change", 936, 55, 936, 55, 0.7},
        {"ball roll", 320, 114, 551, 124, 2.0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string script = sim::scriptToLevel(6) + tap(c.x, c.y) + "wait " + std::to_string(c.hold - 0.15) +
                                   "\n" + tap(c.laterX, c.laterY) + "wait 0.15\n" + tap(c.laterX, c.laterY) +
                                   "wait 0.1\n";
        const sim::Run run = sim::run(script, kNoLog);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        const auto all = beach_scenario::downs(run);
        ASSERT_GE(all.size(), 3u);
        const auto d = std::vector<beach_scenario::Down>(all.end() - 3, all.end());
        const long holdFrames = std::lround(c.hold * 60);
        EXPECT_TRUE(d[0].delivered);
        EXPECT_LT(d[1].frame - d[0].frame, holdFrames);
        EXPECT_FALSE(d[1].delivered);
        EXPECT_GT(d[2].frame - d[0].frame, holdFrames);
        EXPECT_TRUE(d[2].delivered);
        // input came back on the hold's frame
        bool backOnTime = false;
        for (const auto& e : run.all("dispatch"))
            if (e["on"] == true && e["f"].get<long>() == d[0].frame + holdFrames) backOnTime = true;
        EXPECT_TRUE(backOnTime);
    }
}

TEST(BeachChair, ShellWalksLeftThenBackMirroredEachWalkStartingTheOtherTenSecondsOn) {
    // the first walk sets off 1 s after the build; the level path leaves the scene 1.2 s old
    struct Moment {
        double waitBefore;   // seconds
        double x, y;
        double sx;           // -1: mirrored
    };
    const Moment kMoments[] = {
        {9.3, 700, 123, 1},    // 10.5 s: the first walk has ended on the left
        {1.0, 700, 123, -1},   // 11.5 s: the walk back has set off, mirrored, still opening
        {9.0, 866, 193, -1},   // 20.5 s: home again
        {1.0, 866, 193, 1},    // 21.5 s: the next walk left has set off
    };
    std::string script = sim::scriptToLevel(6);
    for (const auto& m : kMoments) script += "wait " + std::to_string(m.waitBefore) + "\ndump\n";
    const sim::Run run = sim::run(script, kNoLog);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto dumps = run.dumps();
    ASSERT_EQ(dumps.size(), std::size(kMoments));
    for (size_t i = 0; i < std::size(kMoments); ++i) {
        SCOPED_TRACE(i);
        const auto* shell = beach_scenario::byPrefix(dumps[i]["tree"], "Chair view_Shell");
        ASSERT_NE(shell, nullptr);
        EXPECT_EQ((*shell)["x"], kMoments[i].x);
        EXPECT_EQ((*shell)["y"], kMoments[i].y);
        EXPECT_EQ((*shell)["sx"], kMoments[i].sx);
    }
}
