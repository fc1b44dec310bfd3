// Garden cleaning through the simulator: a playthrough that follows the hints from towel 1 to the
// dustbin, the hint hand for every step and the shape of its two sequences, how long input rests
// after each step, one tap collecting two overlapping scraps, items that wait for their turn, and
// a towel let go short of the bucket.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/scenarios/hotel_support.h"
#include "tests/scenarios/level_path.h"
#include "tests/scenarios/sim_harness.h"

namespace {

using hotel::menuButtonY;
using hotel::node;

// One step of the cleaning: the gesture its hint shows, and the hint that shows next (a drag from
// a to b, or a tap at a when b is absent) once input is back.
struct Step {
    const char* gesture;
    double waitAfter;   // seconds
    double ax, ay, bx = -1, by = -1;
};
constexpr Step kPlaythrough[] = {
    {"drag-on Garden-Cleaing_Towel1.png to Garden-Cleaing_Clothing-buket.png", 1.2, 210, 210, 217, 82},   // towel 1 into the bucket
    {"drag-on Garden-Cleaing_Towel2.png to Garden-Cleaing_Clothing-buket.png", 1.2, 824, 54},             // towel 2
    {"tap-on Garden-Cleaing_Dust_item1.png", 1.1, 868, 135},   // litter scraps 1 to 9; the hints stand beside them
    {"tap-on Garden-Cleaing_Dust_item2.png", 1.1, 734, 52},
    {"tap-on Garden-Cleaing_Dust_item3.png", 1.1, 896, 62},
    {"tap-on Garden-Cleaing_Dust_item4.png", 1.1, 534, 114},
    {"tap-on Garden-Cleaing_Dust_item5.png", 1.1, 610, 48},
    {"tap-on Garden-Cleaing_Dust_item6.png", 1.1, 924, 98},
    {"tap-on Garden-Cleaing_Dust_item7.png", 1.1, 798, 114},
    {"tap-on Garden-Cleaing_Dust_item8.png", 1.1, 677, 38},
    {"tap-on Garden-Cleaing_Dust_item9.png", 1.1, 565, 80, 441, 125},   // then the dust pan to the heap
    {"drag-on Garden-Cleaing_Dustain1.png to Garden-Cleaing_Dust.png", 1.1, 624, 141, 441, 125},   // then the broom
    // 3 sweeps at the end of the broom's hint, then back and forth over the heap: 84 in all
    {"drag-on Garden-Cleaing_Dust-Cleanner.png to 441 125\ndrag 441 125 350 125 45\ndrag 350 125 441 125 45", 1.0, 467, 155, 582, 197},
    {"drag-on Garden-Cleaing_Dustain2.png to Garden-Cleaing_Dustbin.png", 3.0, -1, -1},   // full pan into the dustbin: no more hints
};
constexpr int kFullPanStep = 12;   // index of the sweeping in kPlaythrough

std::string playthrough(int steps) {
    std::string s = sim::scriptToLevel(3) + "dump\n";
    for (int i = 0; i < steps; ++i)
        s += std::string(kPlaythrough[i].gesture) + "\nwait " + std::to_string(kPlaythrough[i].waitAfter) + "\ndump\n";
    return s;
}

double num(const sim::Event& n, const char* field) { return n.value(field, -1.0); }

// The hand stands on its hint: at the tap point, or somewhere on the drag's line.
bool onHint(const sim::Event& hand, const Step& s) {
    const double x = num(hand, "x"), y = num(hand, "y");
    if (s.bx < 0) return std::abs(x - s.ax) < 0.01 && std::abs(y - s.ay) < 0.01;
    const double dx = s.bx - s.ax, dy = s.by - s.ay;
    const double t = ((x - s.ax) * dx + (y - s.ay) * dy) / (dx * dx + dy * dy);
    const double offLine = std::abs((x - s.ax) * dy - (y - s.ay) * dx) / std::hypot(dx, dy);
    return t > -0.01 && t < 1.01 && offLine < 0.5;
}

const char* const kItems[] = {
    "Garden-Cleaing_Towel1.png",      "Garden-Cleaing_Towel2.png",      "Garden-Cleaing_Dust_item1.png",
    "Garden-Cleaing_Dust_item2.png",  "Garden-Cleaing_Dust_item3.png",  "Garden-Cleaing_Dust_item4.png",
    "Garden-Cleaing_Dust_item5.png",  "Garden-Cleaing_Dust_item6.png",  "Garden-Cleaing_Dust_item7.png",
    "Garden-Cleaing_Dust_item8.png",  "Garden-Cleaing_Dust_item9.png",  "Garden-Cleaing_Dustain1.png",
    "Garden-Cleaing_Dust-Cleanner.png",
};

long sceneFrame(const sim::Run& run) { return hotel::sceneFrame(run, "Gardan_view"); }

// The frames for which input was off, each time it went off after the fade into the garden ended.
std::vector<long> inputRests(const sim::Run& run) {
    std::vector<long> rests;
    long off = -1;
    for (const auto& e : run.all("dispatch")) {
        if (e["f"].get<long>() <= sceneFrame(run) + 60) continue;   // the fade in
        if (e["on"] == false) off = e["f"].get<long>();
        else if (off >= 0) rests.push_back(e["f"].get<long>() - off), off = -1;
    }
    return rests;
}

// The runs of consecutive per-frame dumps, from dump `from` on, in which the hint hand satisfies
// `pred`, as {first frame, length}; runs touching the first or the last dump are left out (cut short).
std::vector<std::pair<long, long>> handRuns(const sim::Run& run, size_t from, const std::function<bool(const sim::Event&)>& pred) {
    const auto& dumps = run.dumps();
    std::vector<std::pair<long, long>> runs;
    bool open = false;
    for (size_t i = from; i < dumps.size(); ++i) {
        const bool holds = pred(node(dumps[i]["tree"], "hint_1.png"));
        if (holds && !open) runs.push_back({dumps[i]["f"].get<long>(), 0});
        if (holds) ++runs.back().second;
        open = holds;
    }
    if (!runs.empty() && runs.front().first == dumps[from]["f"].get<long>()) runs.erase(runs.begin());
    if (open && !runs.empty()) runs.pop_back();
    return runs;
}

}  // namespace

TEST(Garden, PlaythroughFollowingTheHintsCleansTheGardenAndFoldsThePanelOut) {
    const sim::Run run = sim::run(playthrough(std::size(kPlaythrough)));
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(run.all("missing").empty()) << run.all("missing").front().dump();
    const auto dumps = run.dumps();
    ASSERT_EQ(dumps.size(), std::size(kPlaythrough) + 1);

    // the first hint at build, then after every step the hint of the next one
    const Step first{"", 0, 340, 280, 217, 82};
    for (size_t i = 0; i < dumps.size(); ++i) {
        const Step& hint = i == 0 ? first : kPlaythrough[i - 1];
        const auto& hand = node(dumps[i]["tree"], "hint_1.png");
        if (hint.ax < 0) {
            EXPECT_EQ(hand["visible"], false) << "no hint once the garden is clean";
            continue;
        }
        EXPECT_EQ(hand["visible"], true) << "after step " << i;
        EXPECT_TRUE(onHint(hand, hint)) << "after step " << i << ": " << hand["x"] << ", " << hand["y"];
    }

    // the pan shows full from the 35th sweep, before the heap is gone
    const auto& swept = dumps[kFullPanStep + 1]["tree"];
    EXPECT_EQ(node(swept, "Garden-Cleaing_Dust.png")["opacity"], 255 - 84 * 3);
    EXPECT_EQ(node(swept, "Garden-Cleaing_Dustain2.png")["opacity"], 255) << "full pan armed for the dustbin";

    const auto& end = dumps.back()["tree"];
    const auto& pan = node(end, "Garden-Cleaing_Dustain1.png");
    EXPECT_EQ(pan["x"], 517) << "emptied and back in its place";
    EXPECT_EQ(pan["y"], 98);
    for (const char* file : kItems) {
        const auto& item = node(end, file);
        ASSERT_FALSE(item.empty()) << file;
        const bool armed = item["opacity"] == 255 && num(item, "sx") > 0;
        EXPECT_FALSE(armed) << file << " still takes part";
    }
    EXPECT_EQ(menuButtonY(end), 590) << "the scene pressed the panel's gear";

    // one celebration per finished step: 2 towels, 9 scraps, pan at the heap, sweeping, dustbin
    int bursts = 0;
    for (const auto& e : run.all("particle")) bursts += e["f"].get<long>() > sceneFrame(run);
    EXPECT_EQ(bursts, 2 + 9 + 1 + 1 + 1);
}

// Sweeps counted one by one: each move event with the broom's tip on the heap is one sweep.
TEST(Garden, ThePanTurnsFullAtTheThirtyFifthSweepAndTheEightyFourthEndsTheSweeping) {
    auto sweeps = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += i % 2 ? "move 400 120\n" : "move 441 125\n";
        return s;
    };
    const sim::Run run = sim::run(playthrough(kFullPanStep) + "down 624 141\n" + sweeps(34) + "dump\n" + sweeps(1) +
                                  "dump\n" + sweeps(49) + "dump\n" + sweeps(1) + "dump\nup 441 125\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto dumps = run.dumps();
    ASSERT_EQ(dumps.size(), kFullPanStep + 1 + 4u);
    struct After {
        int sweeps;
        bool panFull;
        bool broomArmed;
    };
    const After expected[] = {{34, false, true}, {35, true, true}, {84, true, false}, {85, true, false}};
    for (int i = 0; i < 4; ++i) {
        const auto& tree = dumps[kFullPanStep + 1 + i]["tree"];
        const int heap = std::max(3, 255 - 3 * expected[i].sweeps);
        EXPECT_EQ(node(tree, "Garden-Cleaing_Dust.png")["opacity"], heap) << expected[i].sweeps << " sweeps";
        EXPECT_EQ(sim::findByFile(tree, "Garden-Cleaing_Dustain2.png") != nullptr, expected[i].panFull)
            << expected[i].sweeps << " sweeps";
        EXPECT_EQ(node(tree, "Garden-Cleaing_Dust-Cleanner.png")["opacity"] == 255, expected[i].broomArmed)
            << expected[i].sweeps << " sweeps";
    }
    EXPECT_EQ(node(dumps.back()["tree"], "Garden-Cleaing_Dust-Cleanner.png")["x"], 582) << "the broom put back";
}

TEST(Garden, OnlyTowelOneDropsWithASound) {
    const sim::Run run = sim::run(playthrough(2));
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::vector<long> drops;   // frames in which input went off: the two drops
    for (const auto& e : run.all("dispatch"))
        if (e["on"] == false && e["f"].get<long>() > sceneFrame(run)) drops.push_back(e["f"].get<long>());
    ASSERT_EQ(drops.size(), 2u);
    std::vector<long> taps;
    for (const auto& e : run.all("sound"))
        if (e["file"] == "tap_sound.mp3" && e["f"].get<long>() > sceneFrame(run)) taps.push_back(e["f"].get<long>());
    EXPECT_EQ(taps, std::vector<long>{drops[0]});
    const auto& towel2 = node(run.dumps().back()["tree"], "Garden-Cleaing_Towel2.png");
    EXPECT_EQ(towel2["x"], 5000) << "towel 2 went into the bucket all the same";
}

TEST(Garden, OneTapOnTwoOverlappingArmedScrapsCollectsBoth) {
    // towels and scraps 1 to 4, then one tap where scraps 5 and 6 overlap
    const sim::Run run = sim::run(playthrough(6) + "tap 522 81\nwait 1.1\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto& tree = run.dumps().back()["tree"];
    EXPECT_EQ(num(node(tree, "Garden-Cleaing_Dust_item5.png"), "sx"), 0);
    EXPECT_EQ(num(node(tree, "Garden-Cleaing_Dust_item6.png"), "sx"), 0);
    EXPECT_EQ(node(tree, "Garden-Cleaing_Dust_item7.png")["opacity"], 255) << "scrap 7 is next";
    const auto& hand = node(tree, "hint_1.png");
    EXPECT_TRUE(onHint(hand, kPlaythrough[7])) << "the hint moved on to scrap 7";
}

TEST(Garden, ItemsWaitingForTheirTurnIgnoreTouches) {
    struct Case {
        const char* gesture;
        const char* file;
        double x, y;   // where it stays
    };
    const Case cases[] = {
        {"drag-on Garden-Cleaing_Towel2.png to Garden-Cleaing_Clothing-buket.png", "Garden-Cleaing_Towel2.png", 187, 200},
        {"drag-on Garden-Cleaing_Dustain1.png to Garden-Cleaing_Dust.png", "Garden-Cleaing_Dustain1.png", 517, 98},
        {"drag-on Garden-Cleaing_Dust-Cleanner.png to Garden-Cleaing_Dust.png", "Garden-Cleaing_Dust-Cleanner.png", 583, 160},
        {"tap-on Garden-Cleaing_Dust_item1.png", "Garden-Cleaing_Dust_item1.png", 774, 54},
    };
    std::string script = sim::scriptToLevel(3);
    for (const Case& c : cases) script += std::string(c.gesture) + "\nwait 0.2\n";
    const sim::Run run = sim::run(script + "dump\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto& tree = run.dumps().back()["tree"];
    for (const Case& c : cases) {
        const auto& item = node(tree, c.file);
        EXPECT_EQ(item["x"], c.x) << c.gesture;
        EXPECT_EQ(item["y"], c.y) << c.gesture;
        EXPECT_EQ(item["sx"], 1) << c.gesture;
    }
    for (const auto& e : run.all("particle")) EXPECT_LE(e["f"].get<long>(), sceneFrame(run)) << "nothing celebrated";
    EXPECT_TRUE(onHint(node(tree, "hint_1.png"), {"", 0, 340, 280, 217, 82})) << "still the first hint";
}

TEST(Garden, TowelLetGoShortStaysThenJumpsToTheFingerOnTheNextMove) {
    const sim::Run run = sim::run(sim::scriptToLevel(3) +
                                  "drag-on Garden-Cleaing_Towel1.png to 300 180\n"
                                  "wait 0.5\ndump\n"
                                  "down 700 400\nmove 710 410\ndump\nup 710 410\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto dumps = run.dumps();
    ASSERT_EQ(dumps.size(), 2u);
    const auto& released = node(dumps[0]["tree"], "Garden-Cleaing_Towel1.png");
    EXPECT_EQ(released["x"], 300);
    EXPECT_EQ(released["y"], 180);
    const auto& moved = node(dumps[1]["tree"], "Garden-Cleaing_Towel1.png");
    EXPECT_EQ(moved["x"], 710) << "still the selected tool";
    EXPECT_EQ(moved["y"], 410);
}

TEST(Garden, ToyOneRollsAwayAndBackAndIgnoresTapsWhileRolling) {
    const sim::Run run = sim::run(sim::scriptToLevel(3) +
                                  "tap 422 248\nwait 0.5\ntap 400 200\nwait 1.6\ndump\n"   // second tap while rolling
                                  "tap 400 155\nwait 2.1\ndump\n"
                                  "tap 422 248\nwait 2.1\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto dumps = run.dumps();
    ASSERT_EQ(dumps.size(), 3u);
    struct Where {
        double x, y, rot;
    };
    const Where expected[] = {{400, 155, 360}, {422, 248, 0}, {400, 155, 360}};
    for (int i = 0; i < 3; ++i) {
        const auto* toy = sim::findNode(dumps[i]["tree"], [](const sim::Event& n) {
            return n.value("file", "") == "Garden-Cleaing_Toy1.png" && n.value("opacity", 0) == 255;   // not the probe
        });
        ASSERT_NE(toy, nullptr);
        EXPECT_EQ((*toy)["x"], expected[i].x) << "after roll " << i + 1;
        EXPECT_EQ((*toy)["y"], expected[i].y) << "after roll " << i + 1;
        EXPECT_NEAR((*toy)["rot"].get<double>(), expected[i].rot, 0.01) << "a whole turn each way";
    }
}

// Input rests 1.0 s after a towel, a scrap and the pan at the heap (the celebration's own 0.7 s
// falls inside), the celebration's 0.7 s after the sweeping and the dustbin, and 2.0 s per toy roll.
TEST(Garden, InputRestsForEachStepsOwnTime) {
    const sim::Run run = sim::run(playthrough(std::size(kPlaythrough)) + "tap 422 248\nwait 2.1\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::vector<long> expected(2 + 9 + 1, 60);   // towels, scraps, pan at the heap
    expected.insert(expected.end(), {42, 42, 120});   // sweeping done, pan emptied, toy 1
    EXPECT_EQ(inputRests(run), expected);
}

// The garden's drag hint slides for 2 s, rests 0.5 s at the target and 0.5 s back at the start
// (3 s a cycle, always shown, never resized); its tap hint stays on its point and pulses between
// 0.4 and 0.3, 0.4 s each way.
TEST(Garden, HintHandSlidesThenRestsOrPulsesInPlace) {
    constexpr int kSamples = 400;   // one dump a frame
    std::string perFrame;
    for (int i = 0; i < kSamples; ++i) perFrame += "frames 1\ndump\n";
    struct Case {
        std::string script;
        bool drag;
        double x, y;         // drag: the target; tap: the point
        double least, most;  // the hand's scale
    };
    const Case cases[] = {
        {sim::scriptToLevel(3) + perFrame, true, 217, 82, 0.4, 0.4},   // towel 1, from the build
        {playthrough(2) + perFrame, false, 824, 54, 0.3, 0.4},         // litter scrap 1, after the towels
    };
    using Pred = std::function<bool(const sim::Event&)>;
    auto at = [](double x, double y) -> Pred {
        return [x, y](const sim::Event& h) { return std::abs(num(h, "x") - x) < 0.01 && std::abs(num(h, "y") - y) < 0.01; };
    };
    auto scaled = [](double s) -> Pred { return [s](const sim::Event& h) { return std::abs(num(h, "sx") - s) < 1e-4; }; };
    for (const Case& c : cases) {
        const sim::Run run = sim::run(c.script);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        const size_t from = run.dumps().size() - kSamples;
        int hidden = 0, offPoint = 0;
        double least = 1, most = 0;
        for (size_t i = from; i < run.dumps().size(); ++i) {
            const auto& hand = node(run.dumps()[i]["tree"], "hint_1.png");
            hidden += hand["visible"] != true;
            offPoint += !at(c.x, c.y)(hand);
            least = std::min(least, num(hand, "sx"));
            most = std::max(most, num(hand, "sx"));
        }
        EXPECT_EQ(hidden, 0) << "never hidden";
        EXPECT_NEAR(least, c.least, 1e-4);
        EXPECT_NEAR(most, c.most, 1e-4);
        if (!c.drag) {
            EXPECT_EQ(offPoint, 0) << "the tap hint stays on its point";
        }
        const auto marks = handRuns(run, from, c.drag ? at(c.x, c.y) : scaled(0.3));
        ASSERT_GE(marks.size(), 2u);
        for (size_t i = 0; i + 1 < marks.size(); ++i)
            EXPECT_EQ(marks[i + 1].first - marks[i].first, c.drag ? 180 : 48) << (c.drag ? "3 s a cycle" : "0.4 s up, 0.4 s down");
        if (c.drag) {
            for (const auto& rest : marks) EXPECT_EQ(rest.second, 30) << "0.5 s at the target";
        }
    }
}
