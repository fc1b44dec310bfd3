// Background and foreground: the director pauses (actions and timers freeze), the music and
// every sound effect pause, and coming back resumes all three.
#include <gtest/gtest.h>

#include "sim_harness.h"

namespace {

const sim::Event* layerOf(const sim::Event& dump, const char* cls) { return sim::findByClass(dump["tree"], cls); }

long long frameOf(const sim::Event& e) { return e["f"].get<long long>(); }

TEST(Lifecycle, BackgroundPausesMusicAndEffectsAndForegroundResumesThem) {
    const sim::Run run = sim::run("wait 6\nbackground\nwait 2\nforeground\nwait 4.5\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    const auto music = run.all("music");
    const auto effects = run.all("effects");
    // The first ones: play at launch, then pause and resume (the main screen adds its own later).
    ASSERT_GE(music.size(), 3u);
    ASSERT_GE(effects.size(), 2u);
    EXPECT_EQ(music[1]["op"], "pause");
    EXPECT_EQ(effects[0]["op"], "pause-all");
    EXPECT_EQ(music[2]["op"], "resume");
    EXPECT_EQ(effects[1]["op"], "resume-all");
    const long long away = frameOf(music[1]);
    const long long back = frameOf(music[2]);
    EXPECT_EQ(frameOf(effects[0]), away);
    EXPECT_EQ(frameOf(effects[1]), back);
    EXPECT_EQ(back - away, 120) << "frames go on counting in the background";

    // The handshake polls once a frame from 5 s on; its timer is frozen while paused.
    int before = 0, during = 0, after = 0;
    for (const auto& e : run.all("bridge")) {
        const long long f = frameOf(e);
        if (f <= away) ++before;
        else if (f <= back) ++during;
        else if (f <= back + 60) ++after;
    }
    EXPECT_GT(before, 0);
    EXPECT_EQ(during, 0) << "no timer fires in the background";
    EXPECT_EQ(after, 60) << "polling resumes, once per frame";

    // The loading screen hands over after 10 s of running time: 2 s late.
    const auto scenes = run.all("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1]["class"], "Mainscreen");
    EXPECT_EQ(frameOf(scenes[1]), 600 + (back - away));
}

TEST(Lifecycle, ActionsFreezeInTheBackgroundAndFinishAfterwards) {
    // With the answer 0.9 the loading screen starts its 1 s scale-to just after 5 s; the app
    // leaves in the middle of it.
    const sim::Run run = sim::run("wait 5.5\nbackground\ndump\nwait 2\ndump\nforeground\nwait 2\ndump\n",
                                  {"--android-scale", "0.9"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto dumps = run.dumps();
    ASSERT_EQ(dumps.size(), 3u);
    const sim::Event* away = layerOf(dumps[0], "Loading_Screen");
    const sim::Event* later = layerOf(dumps[1], "Loading_Screen");
    const sim::Event* back = layerOf(dumps[2], "Loading_Screen");
    ASSERT_TRUE(away && later && back);
    const double frozen = (*away)["sy"].get<double>();
    EXPECT_GT(frozen, 0.9);
    EXPECT_LT(frozen, 1.0) << "the scale-to is under way when the app leaves";
    EXPECT_EQ((*later)["sy"].get<double>(), frozen) << "actions do not step in the background";
    EXPECT_NEAR((*back)["sy"].get<double>(), 0.9, 1e-6) << "the scale-to finishes after coming back";
    EXPECT_NEAR((*back)["sx"].get<double>(), 1.0, 1e-6);
}

}  // namespace
