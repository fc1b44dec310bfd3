// The beach scenes in the shared frame: the burger and the chair corner leave on the back key
// with a 1 s fade that holds input off, and on a layer scaled to (1, 0.9) by the Android side's
// answer every scene takes a tap where its button is drawn.
#include <gtest/gtest.h>

#include "tests/scenarios/beach_scenario.h"

namespace {

const std::vector<std::string> kNoLog = {"--no-log"};

struct Scene {
    const char* cls;
    std::string script;   // from launch into the scene
};

}  // namespace

TEST(BeachFrame, BackKeyFadesToTheLevelSelectWithInputOffUntilTheFadeEnds) {
    const Scene kScenes[] = {
        {"beach_food", beach_scenario::scriptToBurger()},
        {"Chair_view", sim::scriptToLevel(6)},
    };
    for (const Scene& s : kScenes) {
        SCOPED_TRACE(s.cls);
        const sim::Run run = sim::run(s.script + "wait 0.3\nkey back\nwait 1.2\n", kNoLog);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        const long keyFrame = run.all("input").back()["f"].get<long>();
        const auto& left = run.all("scene").back();
        EXPECT_EQ(left["class"], "level_screen");
        EXPECT_EQ(left["transition"], "fade");
        EXPECT_EQ(left["duration"], 1.0);
        EXPECT_EQ(left["f"].get<long>(), keyFrame);

        std::vector<std::pair<long, bool>> switches;
        for (const auto& e : run.all("dispatch")) {
            const long f = e["f"].get<long>();
            if (f >= keyFrame) switches.emplace_back(f - keyFrame, e["on"].get<bool>());
        }
        EXPECT_EQ(switches, (std::vector<std::pair<long, bool>>{{0, false}, {60, true}}));
    }
}

TEST(BeachFrame, OnTheScaledLayerATapWhereAButtonIsDrawnHitsIt) {
    // scale_view 0.9 keeps the top edge: design y is drawn at 768 - (768 - y) * 0.9
    struct Case {
        Scene scene;
        double x, drawnY;            // the button or band, where it is drawn
        const char* shows;           // a picture the tap brings
    };
    const Case kCases[] = {
        {{"beach_food", beach_scenario::scriptToBurger() + "android-scale 0.9\nwait 4.1\n"}, 512, 229.8,
         "Beach-view_BG.jpg"},   // the table band at y 170
        {{"Chair_view", sim::scriptToLevel(6) + "android-scale 0.9\nwait 1.2\n"}, 936, 126.3,
         "Chair view_Chair2.png"},   // panel button 1 at y 55
        {{"Dressup_view", sim::scriptToLevel(7) + "android-scale 0.9\nwait 1.2\n"}, 570, 166.8,
         "Zephra-Dressup_Girl_dress1.png"},   // mother button 1 at y 100
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.scene.cls);
        const sim::Run run = sim::run(c.scene.script + beach_scenario::tap(c.x, c.drawnY) + "wait 0.2\ndump\n", kNoLog);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        const auto& tree = run.dumps().back()["tree"];
        const auto* layer = sim::findByClass(tree, c.scene.cls);
        ASSERT_NE(layer, nullptr);
        EXPECT_NEAR((*layer)["sy"].get<double>(), 0.9, 1e-4);
        EXPECT_NE(sim::findByFile(tree, c.shows), nullptr);
    }
}
