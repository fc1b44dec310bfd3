// First aid through the simulator: the seven tasks played as the hints show them, the quiet
// opening while the task list is shown, a missed drop, a tool out of turn, items out of sight
// that take no touch, and the one hint sequence of the X-ray phase.
#include <gtest/gtest.h>

#include "tests/scenarios/level_path.h"
#include "tests/scenarios/sim_harness.h"

namespace {

// Each phase: the gesture on what its hint shows, then the wait until input is back and the next hint runs.
struct Phase {
    const char* gesture;
    double waitAfter;   // seconds
};
constexpr Phase kPhases[] = {
    {"tap-on Injury_view_Medicine-1.png", 1.2},   // medicine 1: medicine 3 grows in
    {"drag-on Injury_view_Medicine-3.png to 565 363", 8.0},   // medicine 3 to the boy; the list ticks task 1
    {"drag-on Injury_view_injury-Tool1.png to 596 255", 0.8},   // tool to injury item A
    {"drag-on hand_spike.png to Injury_view_injury-itemPlate.png", 2.3},   // tool with item to the plate
    {"drag-on Injury_view_injury-Tool1.png to 628 265", 0.8},   // tool to injury item B
    {"drag-on hand_spike.png to Injury_view_injury-itemPlate.png", 9.5},   // tool with item to the plate; list task 2
    {"drag-on Indury_view_injury-remove_Cream.png to 604 250", 2.8},   // cream to wound B
    {"drag-on Indury_view_injury-remove_Cream.png to 680 300", 10.0},   // cream to wound A; list task 3
    {"tap-on injecttion_3.png", 3.8},   // injection picture 3
    {"tap-on injecttion_2.png", 4.3},   // injection picture 2: the filling
    {"drag-on injecttion_2.png to 659 262", 10.5},   // the injection; list task 4; the X-ray comes down
    {"tap 538 215", 0.8},                  // X-ray spot 1
    {"tap 603 303", 9.5},                  // X-ray spot 2; list task 5
    {"drag-on hand_surgery_bandaz.png to 599 241", 1.3},   // bandage to the wound
    {"tap-on Injury_view_injury-Cast.png", 1.8},   // the cast: its applier comes forward
    {"drag-on Injury_view_injury-Cast_applier.png to 610 245", 0.0},   // cast applier to the wound
};

std::string treatment(int phases) {
    std::string s = sim::scriptToLevel(4) + "# the task list shows first; input is back 7 s after the build\nwait 6\n";
    for (int i = 0; i < phases; ++i) {
        s += std::string(kPhases[i].gesture) + "\n";
        if (kPhases[i].waitAfter > 0) s += "wait " + std::to_string(kPhases[i].waitAfter) + "\n";
    }
    return s;
}

const sim::Event* byFile(const sim::Event& tree, const char* file) { return sim::findByFile(tree, file); }

long sceneFrame(const sim::Run& run, const char* cls) {
    for (const auto& e : run.all("scene"))
        if (e["class"] == cls) return e["f"].get<long>();
    return -1;
}

}  // namespace

TEST(FirstAid, PlaythroughFollowingTheHintsCarriesOutAllSevenTasks) {
    const sim::Run run = sim::run(treatment(std::size(kPhases)) + "wait 2\ndump\nwait 3\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(run.all("missing").empty()) << run.all("missing").front().dump();

    // every task's sound, in order
    std::vector<std::string> steps;
    for (const auto& e : run.all("sound")) {
        const std::string f = e["file"];
        if (f == "Candy_eat.mp3" || f == "putdown2.mp3" || f == "10 - putting_a_plate1.mp3" ||
            f == "Cream tube pressed.mp3" || f == "bandage_on (3).mp3")
            steps.push_back(f);
    }
    const std::vector<std::string> expected = {"Candy_eat.mp3",          "putdown2.mp3",
                                               "10 - putting_a_plate1.mp3", "putdown2.mp3",
                                               "10 - putting_a_plate1.mp3", "Cream tube pressed.mp3",
                                               "Cream tube pressed.mp3", "bandage_on (3).mp3",
                                               "bandage_on (3).mp3"};
    EXPECT_EQ(steps, expected);

    const auto dumps = run.dumps();
    ASSERT_EQ(dumps.size(), 2u);
    // 2 s after the cast's drop the cast has faded in; the panel opens at 4 s
    const auto* cast = byFile(dumps[0]["tree"], "Injury_view_injury-applied-Cast.png");
    ASSERT_NE(cast, nullptr);
    EXPECT_EQ((*cast)["opacity"], 204) << "four runs of 51 by 2 s";
    const auto* castLater = byFile(dumps[1]["tree"], "Injury_view_injury-applied-Cast.png");
    EXPECT_EQ((*castLater)["opacity"], 255);
    EXPECT_EQ((*castLater)["visible"], false) << "hidden at 3.3 s";
    const auto* panel = sim::findByClass(dumps[1]["tree"], "Setting_Playarea");
    ASSERT_NE(panel, nullptr);
    const auto* menuButton = sim::findNode(*panel, [](const sim::Event& n) {
        return n.value("type", "") == "menu" && !n["children"].empty() &&
               n["children"][0].value("file", "") == "Setting_Menu.png";
    });
    ASSERT_NE(menuButton, nullptr);
    EXPECT_LT((*menuButton)["y"].get<float>(), 700) << "the scene pressed the panel's gear";
    // celebrations: medicine, plate, cream, injection, cast
    int bursts = 0;
    for (const auto& e : run.all("particle"))
        if (e["f"].get<long>() > sceneFrame(run, "Injury_view")) ++bursts;
    EXPECT_EQ(bursts, 5);
}

TEST(FirstAid, NoTouchReachesTheSceneWhileTheTaskListIsShown) {
    const std::string script = sim::scriptToLevel(4) + "wait 1\ntap-on Injury_view_Medicine-1.png\nwait 5\ntap-on Injury_view_Medicine-1.png\n";
    const sim::Run run = sim::run(script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const long built = sceneFrame(run, "Injury_view");
    ASSERT_GE(built, 0);
    std::vector<bool> delivered;
    for (const auto& e : run.all("input"))
        if (e["kind"] == "down" && e["f"].get<long>() > built) delivered.push_back(e["delivered"]);
    EXPECT_EQ(delivered, (std::vector<bool>{false, true}));
}

TEST(FirstAid, AMissedDropReturnsTheItemToItsRestPlace) {
    const sim::Run run = sim::run(treatment(1) + "drag-on Injury_view_Medicine-3.png to 300 600\nwait 0.2\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto dumps = run.dumps();
    ASSERT_FALSE(dumps.empty());
    const auto* medicine3 = byFile(dumps.back()["tree"], "Injury_view_Medicine-3.png");
    ASSERT_NE(medicine3, nullptr);
    EXPECT_FLOAT_EQ((*medicine3)["x"].get<float>(), 698);
    EXPECT_FLOAT_EQ((*medicine3)["y"].get<float>(), 214);
}

TEST(FirstAid, AToolOutOfTurnDoesNotReact) {
    // the tool is armed only after the medicine's task: dragging it first changes nothing
    const sim::Run run = sim::run(treatment(0) + "drag-on Injury_view_injury-Tool1.png to 596 255\nwait 0.5\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto dumps = run.dumps();
    ASSERT_FALSE(dumps.empty());
    const auto* tool = byFile(dumps.back()["tree"], "Injury_view_injury-Tool1.png");
    ASSERT_NE(tool, nullptr);
    EXPECT_FLOAT_EQ((*tool)["x"].get<float>(), 760);
    EXPECT_FLOAT_EQ((*tool)["y"].get<float>(), 75);
    for (const auto& e : run.all("sound")) EXPECT_NE(e["file"], "putdown2.mp3");
}

TEST(FirstAid, AnItemOutOfSightTakesNoTouch) {
    struct Case {
        const char* what;
        int phasesDone;
        const char* gesture;
    };
    const Case cases[] = {
        {"the hidden tool with item, waiting beside wound B, onto the plate", 4, "drag 646 278 900 250"},
        {"X-ray spot 1 once the X-ray has left", 13, "tap 538 215"},
        {"X-ray spot 2 once the X-ray has left", 13, "tap 603 303"},
        {"X-ray spot 2 after the cast, with the panel open", 16, "tap 603 303"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const sim::Run run = sim::run(treatment(c.phasesDone) + "wait 5\ndump\n" + c.gesture + "\nwait 1\n");
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        const auto dumps = run.dumps();
        ASSERT_FALSE(dumps.empty());
        const long from = dumps.front()["f"].get<long>();
        for (const auto& e : run.all("sound"))
            if (e["f"].get<long>() > from) ADD_FAILURE() << "the touch took something: " << e.dump();
        for (const auto& e : run.all("dispatch"))
            if (e["f"].get<long>() > from) ADD_FAILURE() << "input switched: " << e.dump();
    }
}

TEST(FirstAid, TheXrayPhaseRunsOneHintSequence) {
    // the slide-out's hint and the X-ray's, both for step 16: the second is scheduled while the
    // first is pending, so it keeps the first's due time and runs once
    const sim::Run run = sim::run(treatment(11) + "dump\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto dumps = run.dumps();
    ASSERT_FALSE(dumps.empty());
    const auto* hand = byFile(dumps.back()["tree"], "hint_1.png");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ((*hand)["actions"], 1);
    EXPECT_FLOAT_EQ((*hand)["x"].get<float>(), 538);
    EXPECT_FLOAT_EQ((*hand)["y"].get<float>(), 215);
}
