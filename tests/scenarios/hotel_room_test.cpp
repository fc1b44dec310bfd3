// Room decoration through the simulator: a button steps its part through five pictures and wraps,
// input rests for 0.7 s after each change, and the counted taps request the interstitial once.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenarios/hotel_support.h"
#include "tests/scenarios/level_path.h"
#include "tests/scenarios/sim_harness.h"

namespace {

// Picture button k stands at (98 + 100 (k - 1), 85).
std::string tapButton(int k, double waitAfter = 0.8) {
    return "tap " + std::to_string(98 + 100 * (k - 1)) + " 85\nwait " + std::to_string(waitAfter) + "\n";
}

// The picture a room part shows, found by its picture pattern's stem ("RoomDecoration_Bed").
std::string partPicture(const sim::Event& tree, const std::string& stem) {
    const auto* n = sim::findNode(tree, [&](const sim::Event& n) {
        const std::string f = n.value("file", "");
        return f.rfind(stem, 0) == 0 && f.size() == stem.size() + 5;   // stem, one digit, ".png"
    });
    return n ? (*n)["file"].get<std::string>() : "";
}

long sceneFrame(const sim::Run& run) { return hotel::sceneFrame(run, "RoomDecoration"); }

std::vector<sim::Event> bridgeCalls(const sim::Run& run, const std::string& method) {
    std::vector<sim::Event> calls;
    for (const auto& e : run.all("bridge"))
        if (e["method"] == method) calls.push_back(e);
    return calls;
}

}  // namespace

TEST(RoomDecoration, AButtonStepsItsPartThroughFivePicturesAndWraps) {
    std::string script = sim::scriptToLevel(2) + "dump\n";
    for (int i = 0; i < 6; ++i) script += tapButton(4) + "dump\n";
    script += tapButton(9) + "dump\n";   // button 9 changes the chair, not the bed
    script += "tap 732 427\nwait 0.8\ndump\n";   // on the bed itself: nothing
    const sim::Run run = sim::run(script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(run.all("missing").empty()) << run.all("missing").front().dump();

    const auto dumps = run.dumps();
    ASSERT_EQ(dumps.size(), 9u);
    const char* expected[] = {"1", "2", "3", "4", "5", "1", "2", "2", "2"};
    for (size_t i = 0; i < dumps.size(); ++i)
        EXPECT_EQ(partPicture(dumps[i]["tree"], "RoomDecoration_Bed"), std::string("RoomDecoration_Bed") + expected[i] + ".png")
            << "after " << i << " taps";
    EXPECT_EQ(partPicture(dumps[7]["tree"], "RoomDecoration_Chair"), "RoomDecoration_Chair2.png");
    EXPECT_EQ(partPicture(dumps[8]["tree"], "RoomDecoration_Chair"), "RoomDecoration_Chair2.png");

    // every change is celebrated at its part: six at the bed, one at the chair
    std::vector<sim::Event> bursts;
    for (const auto& e : run.all("particle"))
        if (e["f"].get<long>() > sceneFrame(run)) bursts.push_back(e);   // after the level button's own
    ASSERT_EQ(bursts.size(), 7u);
    for (size_t i = 0; i < bursts.size(); ++i) {
        const bool chair = i == bursts.size() - 1;
        EXPECT_EQ(bursts[i]["x"], chair ? 238 : 732);
        EXPECT_EQ(bursts[i]["y"], chair ? 303 : 427);
    }
}

TEST(RoomDecoration, TapsWithinSevenTenthsOfASecondOfAChangeDoNothing) {
    const sim::Run run = sim::run(sim::scriptToLevel(2) + tapButton(3, 0.3) + tapButton(3, 0.2) + "dump\n" +
                                  "wait 0.3\n" + tapButton(3) + "dump\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto dumps = run.dumps();
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(partPicture(dumps[0]["tree"], "Room-Decoration_Wall"), "Room-Decoration_Wall2.png")
        << "the second tap, 0.3 s after the first, was dropped";
    EXPECT_EQ(partPicture(dumps[1]["tree"], "Room-Decoration_Wall"), "Room-Decoration_Wall3.png")
        << "a tap after the rest works again";
    EXPECT_EQ(dumps[1]["globals"]["applovin_show"], 2) << "dropped taps are not counted";
}

TEST(RoomDecoration, CountedTapsRequestTheInterstitialOnceWhenTheCounterIsAtEight) {
    std::string script = sim::scriptToLevel(2);
    for (int i = 0; i < 7; ++i) script += tapButton(1 + i % 9);
    script += "dump\n";
    for (int i = 0; i < 5; ++i) script += tapButton(5);
    script += "dump\n";
    const sim::Run run = sim::run(script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto dumps = run.dumps();
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["globals"]["applovin_show"], 7);
    EXPECT_EQ(dumps[1]["globals"]["applovin_show"], 12);

    // the ninth counted tap (the second with the counter at 7 before it) makes the request
    std::vector<long> downs;
    for (const auto& e : run.all("input"))
        if (e["kind"] == "down" && e["delivered"] == true) downs.push_back(e["f"].get<long>());
    ASSERT_GE(downs.size(), 3u + 12u) << "menus' taps, then the room's";
    const long ninthTap = downs[downs.size() - 12 + 8];
    const auto calls = bridgeCalls(run, "AppLovin_FullAd");
    ASSERT_EQ(calls.size(), 1u) << "once per run: the counter only grows";
    EXPECT_EQ(calls[0]["f"], ninthTap);
}
