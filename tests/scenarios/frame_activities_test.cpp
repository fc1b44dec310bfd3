// The frame of every activity, one row per level: where its settings panel sits and which way
// its row slides, what the back key does (and that any other key does nothing), and input
// during and after the back key's fade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenarios/beach_scenario.h"
#include "tests/scenarios/level_path.h"
#include "tests/scenarios/sim_harness.h"

namespace {

struct Point {
    double x = 0, y = 0;
};

struct ActivityRow {
    int level;
    const char* cls;
    Point panelAt;        // the panel layer in the activity
    Point menuStep;       // the menu button's move once the row is open (direction 1: down, 4: left)
    const char* transition;   // of the back key's way to the level select
    bool inputOff;        // the back key switches input off (the fade switches it on again)
    bool stopsEffects;    // all sound effects stop before the scene changes
    bool selectSound;     // "select.mp3" after the scene change
    double settle = 0;    // seconds more before the activity takes input (first aid: its task list)
};

constexpr Point kDown{0, -120}, kLeft{-120, 0};
constexpr Point kStack{55, 710};   // the buttons' stacking point in the panel

const ActivityRow kActivities[] = {
    {1, "Checking_view", {0, 0}, kDown, "fade", true, false, false},
    {2, "RoomDecoration", {0, 0}, kDown, "fade", true, false, false},
    {3, "Gardan_view", {0, 0}, kDown, "fade", true, false, false},
    {4, "Injury_view", {0, 0}, kDown, "fade", true, false, false, 6.0},
    {5, "beach_food", {885, -655}, kLeft, "fade", true, false, false},
    {6, "Chair_view", {0, 0}, kDown, "fade", true, false, false},
    {7, "Dressup_view", {0, 0}, kDown, "none", false, false, true},
    {8, "camping_dinner", {870, 0}, kDown, "fade", true, true, false},
};

// From launch into the activity, until it takes input.
std::string scriptTo(const ActivityRow& a) {
    return (a.level == 5 ? beach_scenario::scriptToBurger() : sim::scriptToLevel(a.level)) + "wait " +
           std::to_string(a.settle) + "\n";
}

long long frameOf(const sim::Event& e) { return e["f"].get<long long>(); }

// The events of one kind from frame `from` on.
std::vector<sim::Event> since(const sim::Run& run, const char* ev, long long from) {
    std::vector<sim::Event> out;
    for (const sim::Event& e : run.all(ev))
        if (frameOf(e) >= from) out.push_back(e);
    return out;
}

// The menu of the panel that holds the item showing `file`.
const sim::Event* menuHolding(const sim::Event& panel, const char* file) {
    for (const sim::Event& menu : panel["children"])
        if (sim::findByFile(menu, file)) return &menu;
    return nullptr;
}

void expectAt(const sim::Event& n, Point want) {
    EXPECT_NEAR(n["x"].get<double>(), want.x, 0.01);
    EXPECT_NEAR(n["y"].get<double>(), want.y, 0.01);
}

TEST(ActivityFrame, EachActivityCarriesItsPanelWhereItsRowSays) {
    for (const ActivityRow& a : kActivities) {
        SCOPED_TRACE(a.cls);
        const Point gear{a.panelAt.x + kStack.x, a.panelAt.y + kStack.y};   // on the screen
        const sim::Run run = sim::run(scriptTo(a) + "dump\ntap " + std::to_string(gear.x) + " " +
                                          std::to_string(gear.y) + "\nwait 1.5\ndump\n",
                                      {"--no-log"});
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        const auto& dumps = run.dumps();
        ASSERT_EQ(dumps.size(), 2u);
        const sim::Event* layer = sim::findByClass(dumps[0]["tree"], a.cls);
        ASSERT_TRUE(layer) << "the activity is running";
        const sim::Event* panel = sim::findByClass(*layer, "Setting_Playarea");
        ASSERT_TRUE(panel);
        expectAt(*panel, a.panelAt);
        EXPECT_EQ((*panel)["z"], 500);
        const sim::Event* menuButton = menuHolding(*panel, "Setting_Menu.png");
        ASSERT_TRUE(menuButton);
        expectAt(*menuButton, kStack);

        const sim::Event* opened = sim::findByClass(dumps[1]["tree"], "Setting_Playarea");
        ASSERT_TRUE(opened);
        const sim::Event* gearMenu = menuHolding(*opened, "Setting_Setting.png");
        ASSERT_TRUE(gearMenu && menuHolding(*opened, "Setting_Menu.png"));
        expectAt(*gearMenu, kStack);
        expectAt(*menuHolding(*opened, "Setting_Menu.png"), {kStack.x + a.menuStep.x, kStack.y + a.menuStep.y});
    }
}

// Key 4 first (nothing), then the back key; a tap and a second back key while any fade runs,
// and a tap on the level select once it has ended.
TEST(ActivityFrame, OnlyTheBackKeyLeavesAndAFadeHoldsAllInputUntilItEnds) {
    for (const ActivityRow& a : kActivities) {
        SCOPED_TRACE(a.cls);
        const sim::Run run = sim::run(scriptTo(a) +
                                      "key 4\nframes 5\n"
                                      "key back\nframes 1\n"
                                      "tap 800 90\nkey back\nwait 1.1\n"
                                      "tap 800 90\nframes 2\n");
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        std::vector<sim::Event> keys;
        for (const sim::Event& e : run.all("input"))
            if (e["kind"] == "key") keys.push_back(e);
        ASSERT_EQ(keys.size(), 3u);
        const long long other = frameOf(keys[0]), back = frameOf(keys[1]);

        // Key 4 changes nothing. The second back key comes during the fade, which drops it; with
        // input left on it reaches the level select, which goes home.
        const auto scenes = since(run, "scene", other);
        ASSERT_EQ(scenes.size(), a.inputOff ? 1u : 2u);
        const sim::Event& left = scenes[0];
        EXPECT_EQ(frameOf(left), back);
        EXPECT_EQ(left["class"], "level_screen");
        EXPECT_EQ(left["transition"], a.transition);
        for (const char* ev : {"sound", "effects", "dispatch"})
            for (const sim::Event& e : since(run, ev, other)) EXPECT_GE(frameOf(e), back) << ev << " after key 4";

        const auto effects = since(run, "effects", back);
        EXPECT_EQ(!effects.empty() && effects[0]["op"] == "stop-all" && frameOf(effects[0]) == back, a.stopsEffects);
        int selects = 0;
        for (const sim::Event& e : since(run, "sound", back)) selects += frameOf(e) == back && e["file"] == "select.mp3";
        EXPECT_EQ(selects, a.selectSound ? 1 : 0);

        const auto switches = since(run, "dispatch", back);
        std::vector<sim::Event> downs;
        for (const sim::Event& e : since(run, "input", back + 1))
            if (e["kind"] == "down") downs.push_back(e);
        ASSERT_EQ(downs.size(), 2u);
        if (!a.inputOff) {
            EXPECT_TRUE(switches.empty()) << "input is left on";
            EXPECT_EQ(downs[0]["delivered"], true);
            EXPECT_EQ(scenes[1]["class"], "Mainscreen");
            continue;
        }
        ASSERT_EQ(switches.size(), 2u);
        EXPECT_EQ(switches[0]["on"], false);
        EXPECT_EQ(frameOf(switches[0]), back);
        EXPECT_EQ(switches[1]["on"], true);
        EXPECT_EQ(frameOf(switches[1]) - back, 60) << "the 1 s fade gives input back when it ends";
        EXPECT_EQ(downs[0]["delivered"], false);
        EXPECT_EQ(keys[2]["delivered"], false) << "the second back key";
        EXPECT_EQ(downs[1]["delivered"], true);
        EXPECT_GT(frameOf(downs[1]), frameOf(switches[1]));
        EXPECT_FALSE(run.logs("visibleSize.width/1024*800,visibleSize.height/768* 90").empty())
            << "the level select takes the tap";
    }
}

}  // namespace
