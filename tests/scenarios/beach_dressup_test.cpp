// Family dress-up through the simulator: each button's picture cycle and count, the 0.8 s
// without input after a tap, a point on two buttons changing both items, the interstitial
// thresholds, and the back key that leaves at once.
#include <gtest/gtest.h>

#include "tests/scenarios/beach_scenario.h"

namespace {

using beach_scenario::byPrefix;
using beach_scenario::numbered;
using beach_scenario::tap;

// Passed to each simulator run below. A test joins the path into level 7 with its own taps and
// waits as one script, runs it to the end, and only then checks the recorded events and tree
// dumps, so timing is set by the script alone.
const std::vector<std::string> kNoLog = {"--no-log"};
// Must stay longer than the 0.8 s hold: at 60 frames a second the hold is 48 frames and this wait
// 51. A shorter wait would drop taps and upset the counts the tests derive from them.
const std::string kInputBack = "wait 0.85\n";   // after a tap

// A button, by its picture.
using Button = const char*;
constexpr Button kMother1 = "Zephra-Dressup_Girl-Penal1.png", kMother2 = "Zephra-Dressup_Girl-Penal2.png",
                 kMother5 = "Zephra-Dressup_Girl-Penal5.png", kFather1 = "Zephra-Dressup_Man-Penal1.png",
                 kFather4 = "Zephra-Dressup_Man-Penal4.png", kBaby3 = "Zephra-Dressup_Baby-boy-Penal3.png",
                 kBaby4 = "Zephra-Dressup_Baby-boy-Penal4.png";

std::string tapOn(Button b) { return std::string("tap-on ") + b + "\n"; }

// The wait follows the last tap too, so whatever is appended next, a dump or another series,
// starts with input back on.
std::string taps(Button b, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += tapOn(b) + kInputBack;
    return s;
}

// Frames of the touch-downs the dress-up received.
std::vector<long> deliveredDowns(const sim::Run& run) {
    // The taps that lead through the menus are delivered as well. Keeping only frames later than
    // the scene's first entry leaves the dress-up's own taps, so index 0 is the first button tap.
    const long entered = beach_scenario::sceneFrame(run, "Dressup_view");
    std::vector<long> frames;
    for (const auto& d : beach_scenario::downs(run))
        if (d.delivered && d.frame > entered) frames.push_back(d.frame);
    return frames;
}

}  // namespace

TEST(BeachDressup, EachButtonShowsPictureOneFirstAndWrapsAfterItsCount) {
    // One button's cycle; `pictures` sets both the number of taps and the picture expected at the
    // wrap.
    struct Case {
        const char* what;
        Button button;
        const char* pattern;
        int pictures;
        double itemX, itemY;   // where the item stays
    };
    const Case kCases[] = {
        {"mother 1, dress", kMother1, "Zephra-Dressup_Girl_dress%d.png", 14, 883, 386},
        {"mother 2, sandals", kMother2, "Dressup_Girl_shandel%d.png", 8, 657, 251},
        {"mother 5, chair", kMother5, "Zephra-Dressup_Girl_chair%d.png", 6, 796, 332},
        {"father 4, surfboard", kFather4, "Zephra-Dressup_Man-surfboard%d.png", 5, 109, 279},
        {"baby 3, goggles", kBaby3, "Zephra-Dressup_Baby-Boy_goggels%d.png", 5, 462, 450},
        {"baby 4, toy", kBaby4, "Zephra-Dressup_Boy-Toy%d.png", 5, 369, 258},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Dumps after the first tap, after a full cycle and after the wrap. For the dress with 14
        // pictures that is 1, then 13 more, then 1 more: 15 taps, or pictures + 1, showing
        // pictures 1, 14 and 1.
        const std::string script = sim::scriptToLevel(7) + taps(c.button, 1) + "dump\n" +
                                   taps(c.button, c.pictures - 1) + "dump\n" + taps(c.button, 1) + "dump\n";
        const sim::Run run = sim::run(script, kNoLog);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        // The streamed `front()` is evaluated only when the expectation fails, that is, when the
        // list has an element.
        EXPECT_TRUE(run.all("missing").empty()) << run.all("missing").front().dump();
        const auto dumps = run.dumps();
        ASSERT_EQ(dumps.size(), 3u);
        // Cutting the pattern at its number finds the item whichever picture it shows, so a wrong
        // picture is reported by name instead of as a missing sprite.
        const std::string prefix = std::string(c.pattern).substr(0, std::string(c.pattern).find('%'));
        const int expected[] = {1, c.pictures, 1};
        for (int d = 0; d < 3; ++d) {
            const auto* item = byPrefix(dumps[d]["tree"], prefix);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ((*item)["file"], numbered(c.pattern, expected[d])) << "dump " << d;
            EXPECT_EQ((*item)["x"], c.itemX);
            EXPECT_EQ((*item)["y"], c.itemY);
        }
        // Counted over the whole run, so the sound must not occur on the way into the scene
        // either.
        EXPECT_EQ(beach_scenario::sounds(run, "texture_change.mp3").size(), static_cast<size_t>(c.pictures + 1));
        const long entered = beach_scenario::sceneFrame(run, "Dressup_view");
        size_t bursts = 0;
        for (const auto& p : run.all("particle")) {
            // Bursts up to and including the entry frame belong to the path into the scene, not to
            // the button.
            if (p["f"].get<long>() <= entered) continue;
            ++bursts;
            EXPECT_EQ(p["x"], c.itemX) << "the celebration bursts at the item";
            EXPECT_EQ(p["y"], c.itemY);
        }
        EXPECT_EQ(bursts, static_cast<size_t>(c.pictures + 1));
        EXPECT_EQ(deliveredDowns(run).size(), static_cast<size_t>(c.pictures + 1)) << "every tap after 0.85 s is taken";
    }
}

TEST(BeachDressup, InputReturnsEightTenthsOfASecondAfterATapNotAtTheCelebrations) {
    // The second tap falls just inside the hold and the third, at least 0.1 s later, just past it.
    // The refused tap must not extend the hold, or the third would be lost too.
    const std::string script = sim::scriptToLevel(7) + tapOn(kMother1) + "wait 0.7\n" + tapOn(kMother1) + "wait 0.1\n" +
                               tapOn(kMother1) + "wait 0.1\n";
    const sim::Run run = sim::run(script, kNoLog);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto all = beach_scenario::downs(run);
    ASSERT_GE(all.size(), 3u);
    // The path into the level records touch-downs of its own; the last three are the ones this
    // script adds.
    const std::vector<beach_scenario::Down> d(all.end() - 3, all.end());
    EXPECT_TRUE(d[0].delivered);
    EXPECT_FALSE(d[1].delivered) << "0.73 s after the tap";
    EXPECT_TRUE(d[2].delivered);

    // Frame distances from the first tap to each later switch-on. An earlier switch-on, for
    // instance one tied to a celebration, would come first in this list and give a number below
    // 48.
    std::vector<long> ons;
    for (const auto& e : run.all("dispatch"))
        if (e["on"] == true && e["f"].get<long>() > d[0].frame) ons.push_back(e["f"].get<long>() - d[0].frame);
    ASSERT_FALSE(ons.empty());
    // 0.8 s at 60 frames a second.
    EXPECT_EQ(ons.front(), 48);
}

TEST(BeachDressup, APointOnTwoButtonsChangesBothItems) {
    // mother buttons 1 and 2 are 100 wide, 100 apart: they share the edge x = 620
    const sim::Run run = sim::run(sim::scriptToLevel(7) + tap(620, 100) + "wait 0.1\ndump\n", kNoLog);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto dumps = run.dumps();
    ASSERT_FALSE(dumps.empty());
    const auto& tree = dumps.back()["tree"];
    EXPECT_NE(sim::findByFile(tree, "Zephra-Dressup_Girl_dress1.png"), nullptr);
    EXPECT_NE(sim::findByFile(tree, "Dressup_Girl_shandel1.png"), nullptr);
    EXPECT_EQ(beach_scenario::sounds(run, "texture_change.mp3").size(), 2u);
    // The single touch counts twice, once for each button it hits.
    EXPECT_EQ(dumps.back()["globals"]["applovin_show"], 2);

    // drawing order: mother, father, baby (eye whites under the body, the eyes over it), buttons
    std::vector<std::string> order = {
        "Dressup_Bg.png",
        "Zephra-Dressup_Girl_chair", "Zephra-Dressup_Girl-Char.png", "Zephra-Dressup_Girl_hair1.png",
        "Zephra-Dressup_Girl_dress", "Dressup_Girl_goggles", "Dressup_Girl_hand-item", "Dressup_Girl_shandel",
        "Zephra-Dressup_Man-Char.png", "Zephra-Dressup_Man-Track", "Zephra-Dressup_Man-Tube", "Zephra-Dressup_Man-Cap",
        "Zephra-Dressup_Man-surfboard", "Zephra-Dressup_Man-goggels",
        "Zephra-Dressup_Baby-boy-EyeWhite-part.png", "Zephra-Dressup_Baby-boy-Char.png",
        "Zephra-Dressup_Baby-boy-Left Eye.png", "Zephra-Dressup_Baby-boy-Right Eye.png", "Zephra-Dressup_Boy-Eyebrow",
        "Zephra-Dressup_Baby-boy_Lips", "Zephra-Dressup_Baby-boy_Track", "Zephra-Dressup_Baby-boy_Tube",
        "Zephra-Dressup_Boy-Toy", "Zephra-Dressup_Baby-Boy_goggels",
    };
    // The 14 panel buttons (5, 5 and 4) follow the 24 entries above. Sprites drawn after them are
    // not checked, since the comparison covers only the listed prefixes.
    for (const char* pattern : {"Zephra-Dressup_Girl-Penal%d.png", "Zephra-Dressup_Man-Penal%d.png"})
        for (int n = 1; n <= 5; ++n) order.push_back(numbered(pattern, n));
    for (int n = 1; n <= 4; ++n) order.push_back(numbered("Zephra-Dressup_Baby-boy-Penal%d.png", n));
    EXPECT_TRUE(beach_scenario::startsWithEach(beach_scenario::drawingOrder(tree, "Dressup_view"), order));
}

TEST(BeachDressup, TheInterstitialComesAtTenForTheDressAndAtFiveForTheRest) {
    // `taps` goes one past `callingTap`, so a call repeated on the next tap would show up as a
    // second frame.
    struct Case {
        const char* what;
        Button button;
        int taps;
        int callingTap;   // 1-based
    };
    // The threshold is compared with the count before the tap is added: the dress calls when it
    // finds 10, on tap 11, and the others when they find 5, on tap 6.
    const Case kCases[] = {
        {"mother 1", kMother1, 12, 11},
        {"father 1", kFather1, 7, 6},
        {"mother 2", kMother2, 7, 6},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const sim::Run run = sim::run(sim::scriptToLevel(7) + taps(c.button, c.taps) + "dump\n", kNoLog);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        const auto downs = deliveredDowns(run);
        // Has to stop the test on a mismatch, because `downs` is indexed by the calling tap below.
        ASSERT_EQ(downs.size(), static_cast<size_t>(c.taps));
        // Comparing whole lists demands exactly one call, in the very frame of that tap.
        EXPECT_EQ(beach_scenario::bridgeCalls(run, "AppLovin_FullAd"), std::vector<long>{downs[c.callingTap - 1]});
        // The final count equals the number of taps, so the interstitial does not reset it.
        EXPECT_EQ(run.dumps().back()["globals"]["applovin_show"], c.taps);
    }
}

TEST(BeachDressup, BackKeyLeavesAtOnceAndThenPlaysTheSelectSound) {
    const sim::Run run = sim::run(sim::scriptToLevel(7) + "wait 0.5\nkey back\nwait 0.2\n", kNoLog);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // The key press is the script's last input, hence the last input event.
    const long keyFrame = run.all("input").back()["f"].get<long>();
    const auto scenes = run.all("scene");
    ASSERT_FALSE(scenes.empty());
    const auto& left = scenes.back();
    EXPECT_EQ(left["class"], "level_screen");
    EXPECT_EQ(left["transition"], "none");
    EXPECT_EQ(left["f"].get<long>(), keyFrame);
    const auto select = beach_scenario::sounds(run, "select.mp3");
    ASSERT_EQ(select.size(), 1u);
    EXPECT_EQ(select[0]["f"].get<long>(), keyFrame);
    // With no fade there is no hold: the 0.2 s after the key leaves 12 frames in which a switch of
    // input in either direction would be recorded and fail here.
    for (const auto& e : run.all("dispatch")) EXPECT_LT(e["f"].get<long>(), keyFrame) << "input is left on";
}
