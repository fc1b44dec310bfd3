// The launch's device checks on frames of other sizes than the simulator's: they read the window
// size before the design resolution replaces it, and end with "iphone1" whatever they found.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/globals.h"
#include "app/quenvale_app.h"
#include "engine_fixture.h"

namespace {

class LaunchTest : public enginetest::EngineTest {
protected:
    void TearDown() override {
        resetGameState();   // the launch's store goes with the engine
        EngineTest::TearDown();
    }
};

TEST_F(LaunchTest, DeviceChecksReadTheFrameSizeBeforeTheDesignSize) {
    struct Case {
        qv::Size frame;
        std::vector<std::string> lines;   // the device-check lines, in order
    };
    const Case cases[] = {
        {{320, 568}, {"iphone", "iphone1"}},
        {{640, 1136}, {"iphone1", "iphone1"}},   // the second branch and the closing line
        {{568, 320}, {"iphone1"}},
        {{1024, 768}, {"iphone1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width << " x " << c.frame.height);
        qv::resetEngine();
        sink.events.clear();
        isIphone5 = false;
        i5_Height = 0;
        qv::director().setFrameSize(c.frame);
        QuenvaleApp app;
        EXPECT_TRUE(app.launch());
        std::vector<std::string> lines;
        for (const auto& e : sink.all("log")) {
            const std::string text = e.fields.value("text", "");
            if (text == "iphone" || text == "iphone1") lines.push_back(text);
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_TRUE(isIphone5);
        EXPECT_EQ(i5_Height, 120);
        EXPECT_EQ(qv::director().windowSize(), (qv::Size{1024, 768})) << "the design size once launched";
    }
}

}  // namespace
