// The menus' tour script: the screens follow one another as the player leads, and nothing
// they name is missing from the asset pack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus_scenario.h"

namespace {

TEST(MenusTour, VisitsEveryMenuScreenWithNoMissingAsset) {
    const sim::Run run = sim::runFile("menus_tour.qvs");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    const auto sceneEvents = run.all("scene");
    std::vector<std::string> scenes;
    for (const sim::Event& e : sceneEvents) scenes.push_back(e["class"].is_string() ? e["class"].get<std::string>() : "");
    const std::vector<std::string> expected = {"Loading_Screen", "Mainscreen", "level_screen", "beach_food",
                                               "level_screen", "Mainscreen"};
    ASSERT_EQ(scenes, expected);

    // The beach burger's own files are its scene's business.
    const long long beachFrom = menus_scenario::frameOf(sceneEvents[3]);
    const long long beachTo = menus_scenario::frameOf(sceneEvents[4]);
    for (const sim::Event& e : run.all("missing")) {
        const long long f = menus_scenario::frameOf(e);
        if (f < beachFrom || f >= beachTo) ADD_FAILURE() << "missing " << e["file"] << " in frame " << f;
    }
    EXPECT_EQ(menus_scenario::bridgeCalls(run.all("bridge"), "game4_link"), 1);
    EXPECT_EQ(menus_scenario::bridgeCalls(run.all("bridge"), "rateUs"), 1);
}

}  // namespace
