// The bridge as the stand-in Android side records it: one `bridge` event per call, methods the
// side lacks skipped (found false, the game goes on), and the scale handshake's answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_path.h"
#include "sim_harness.h"

namespace {

// Keeps the trace's order, so in the result back() is the last call made and element i - 1 is the
// call before element i. The tests below lean on both.
std::vector<sim::Event> bridgeCalls(const sim::Run& run, const std::string& method) {
    std::vector<sim::Event> calls;
    for (const auto& e : run.all("bridge"))
        if (e["method"] == method) calls.push_back(e);
    return calls;
}

// A plain number rather than the event's own value, so that frames can be compared and added to,
// as in "one frame later".
long long frameOf(const sim::Event& e) { return e["f"].get<long long>(); }

TEST(Bridge, SkipsMethodsTheAndroidSideLacks) {
    struct Case {
        const char* method;
        const char* signature;
        const char* script;    // reaches a call of the method
        const char* logLine;   // what the game still logs after the attempt
    };
    // Each script has to run long enough to reach its call: the scale handshake starts polling at
    // about 5 s, hence the 6 s wait, while the back key gets its dialog call within one frame.
    const Case cases[] = {
        {"getScaleLevel", "()F", "wait 6\n", "continues call= 1.000000"},
        {"extiDialog", "()V", "wait 1\nkey back\nframes 1\n", "You pressed back button"},
    };
    for (const Case& c : cases) {
        const sim::Run run = sim::run(c.script, {"--android-missing", c.method});
        ASSERT_EQ(run.exitCode, 0) << c.method << ": " << run.stderrText;
        const auto calls = bridgeCalls(run, c.method);
        // Without this, a script that never reached the call would leave the loop below with
        // nothing to check, and the case would pass.
        ASSERT_FALSE(calls.empty()) << c.method;
        for (const auto& e : calls) {
            EXPECT_EQ(e["sig"], c.signature) << c.method;
            EXPECT_EQ(e["found"], false) << c.method;
            EXPECT_FALSE(e.contains("result")) << c.method << ": a missing method answers nothing";
        }
        EXPECT_FALSE(run.logs(c.logLine).empty()) << c.method << ": the game goes on";
    }
}

TEST(Bridge, MissingScaleLevelKeepsTheHandshakePollingUnscaled) {
    const sim::Run run = sim::run("wait 7\ndump\n", {"--android-missing", "getScaleLevel"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // With the method missing the game works on with a scale of 1.0, the same as an answer of 1.
    // It therefore logs the "continues" line once per attempt and never reaches the "not zero"
    // line, which marks the end of polling.
    EXPECT_EQ(run.logs("continues call= 1.000000").size(), bridgeCalls(run, "getScaleLevel").size());
    EXPECT_TRUE(run.logs("not zero call= 1.000000").empty());
    const auto dumps = run.dumps();
    ASSERT_EQ(dumps.size(), 1u);
    const sim::Event& dump = dumps[0];
    EXPECT_EQ(dump["globals"]["scale_view"], 1.0);
    const sim::Event* layer = sim::findByClass(dump["tree"], "Loading_Screen");
    ASSERT_TRUE(layer);
    // Exactly 1.0, not nearly: no scaling may have started on the layer, since the handshake never
    // ended.
    EXPECT_EQ((*layer)["sy"], 1.0);
}

TEST(Bridge, AnswerOneKeepsPollingOncePerFrame) {
    const sim::Run run = sim::run("wait 7\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto calls = bridgeCalls(run, "getScaleLevel");
    // Polling from about 5 s to 7 s is some 120 frames at 60 a second. Asking for more than 60
    // proves a long unbroken run without fixing the frame of the first call.
    ASSERT_GT(calls.size(), 60u);
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i]["found"], true);
        EXPECT_EQ(calls[i]["result"], 1.0);
        if (i > 0) {
            EXPECT_EQ(frameOf(calls[i]), frameOf(calls[i - 1]) + 1) << "one call a frame, no gaps";
        }
    }
    // Each call leaves two lines, one for the answer read and one for the decision to go on, so
    // both counts must equal the number of calls.
    EXPECT_EQ(run.logs("Get Scale Height 1.000000").size(), calls.size());
    EXPECT_EQ(run.logs("continues call= 1.000000").size(), calls.size());
}

TEST(Bridge, AnswerNinetyTenthsEndsPollingAndScalesTheLayerAboutItsTop) {
    // The first wait leaves about a second of polling answered with 1. The 1.5 s after the change
    // must cover the last call, the two frames that follow it and the layer's 1 s scaling, or the
    // dump would catch the layer halfway.
    const sim::Run run = sim::run("wait 6\nandroid-scale 0.9\nwait 1.5\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto calls = bridgeCalls(run, "getScaleLevel");
    ASSERT_FALSE(calls.empty());
    // The method returns a float, and 0.9 as a float is off by about 2e-8 once widened to double,
    // so it is compared with a margin. The answers of 1.0 are exact and need none.
    EXPECT_NEAR(calls.back()["result"].get<double>(), 0.9, 1e-6);
    // Every answer but the last. Had an earlier one been 0.9, polling would have gone on after the
    // answer that should end it.
    for (size_t i = 0; i + 1 < calls.size(); ++i) EXPECT_EQ(calls[i]["result"], 1.0);

    const auto answered = run.logs("continues call= 0.900000");
    const auto stopped = run.logs("not zero call= 0.900000");
    const auto scaled = run.logs("quillan_VIEW_SCALE= 0.900000");
    ASSERT_EQ(answered.size(), 1u) << "the answering frame still logs the polling line";
    ASSERT_EQ(stopped.size(), 1u);
    ASSERT_EQ(scaled.size(), 1u);
    // The handshake takes three frames in a row: if the answer comes in frame N, polling stops in
    // N + 1 and the scaling starts in N + 2.
    EXPECT_EQ(frameOf(answered[0]), frameOf(calls.back()));
    EXPECT_EQ(frameOf(stopped[0]), frameOf(answered[0]) + 1);
    EXPECT_EQ(frameOf(scaled[0]), frameOf(stopped[0]) + 1);

    const auto dumps = run.dumps();
    ASSERT_EQ(dumps.size(), 1u);
    const sim::Event& dump = dumps[0];
    EXPECT_NEAR(dump["globals"]["scale_view"].get<double>(), 0.9, 1e-6);
    const sim::Event* layer = sim::findByClass(dump["tree"], "Loading_Screen");
    ASSERT_TRUE(layer);
    // Only the height shrinks; the width keeps its full scale.
    EXPECT_NEAR((*layer)["sx"].get<double>(), 1.0, 1e-6);
    EXPECT_NEAR((*layer)["sy"].get<double>(), 0.9, 1e-6);
}

}  // namespace

TEST(Bridge, ScreensAfterTheAnswerScaleWithoutAskingAndTakeTouchesInDesignSpace) {
    // Answer 0.9 from the start: the loading screen asks once; the main screen (from 10 s) does not.
    const sim::Run run = sim::run("wait 13\ndump\ntap 512 166.8\nframes 2\n", {"--android-scale", "0.9"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(bridgeCalls(run, "getScaleLevel").size(), 1u);
    const auto stopped = run.logs("not zero call= 0.900000");
    const auto scaled = run.logs("Orvel_VIEW_SCALE= 0.900000");
    ASSERT_EQ(stopped.size(), 2u) << "once per screen";
    ASSERT_EQ(scaled.size(), 1u);
    // Two screens stopped polling but only one wrote this line, as the loading screen logs its
    // scaling under another name. So stopped[1] is the main screen's, and its scaling follows one
    // frame later, as on the loading screen.
    EXPECT_EQ(frameOf(scaled[0]), frameOf(stopped[1]) + 1);

    const auto dumps = run.dumps();
    ASSERT_EQ(dumps.size(), 1u);
    const sim::Event* layer = sim::findByClass(dumps[0]["tree"], "Mainscreen");
    ASSERT_TRUE(layer);
    EXPECT_NEAR((*layer)["sx"].get<double>(), 1.0, 1e-6);
    // Scaling about the top edge lifts the bottom by 768 * 0.1 = 76.8, so design y 100 is drawn at
    // 76.8 + 100 * 0.9 = 166.8.
    EXPECT_NEAR((*layer)["sy"].get<double>(), 0.9, 1e-6);
    // Design (512, 100) is drawn at screen (512, 166.8) on the scaled layer; a touch there is
    // converted back to it.
    EXPECT_EQ(run.logs("visibleSize.width/1024*512,visibleSize.height/768*100").size(), 1u);
}

TEST(Bridge, AnActivityTakesTouchesInDesignSpaceBeforeAndAfterItsScale) {
    // In the first activity, unscaled: a touch at the centre; then the answer 0.9 arrives, the
    // layer scales about its top edge, and design (512, 100) is drawn at screen (512, 166.8).
    const sim::Run run = sim::run(sim::scriptToLevel(1) +
                                  "tap 512 384\nframes 2\nandroid-scale 0.9\nwait 2\ndump\ntap 512 166.8\nframes 2\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto dumps = run.dumps();
    ASSERT_EQ(dumps.size(), 1u);
    const sim::Event* layer = sim::findByClass(dumps[0]["tree"], "Checking_view");
    ASSERT_TRUE(layer) << "the first activity is running";
    EXPECT_NEAR((*layer)["sy"].get<double>(), 0.9, 1e-6);
    // The activity logs the touch in design coordinates. The tap before the scaling comes back
    // unchanged; the one at 166.8 comes back as (166.8 - 76.8) / 0.9 = 100.
    EXPECT_EQ(run.logs("512,384").size(), 1u);
    EXPECT_EQ(run.logs("512,100").size(), 1u);
}
