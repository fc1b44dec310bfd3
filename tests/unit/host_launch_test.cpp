// The launch and shutdown every host shares: what the host brings is in place before the game
// starts, the game is up after it, and the shutdown leaves nothing behind and writes nothing.
#include <gtest/gtest.h>

#include <memory>

#include "base/android_side.h"
#include "base/globals.h"
#include "app/launch.h"
#include "app/standin_android_side.h"
#include "engine/application.h"
#include "engine/engine.h"
#include "engine_fixture.h"

namespace {

class HostLaunchTest : public ::testing::Test {
protected:
    void TearDown() override {
        shutDownGame();
        chack_lock = nullptr;
    }
    enginetest::RecordingSink sink;
};

TEST_F(HostLaunchTest, LaunchInstallsWhatTheHostBringsThenStartsTheGame) {
    GameLaunch how;
    how.assets = enginetest::testAssetFolder();
    how.seed = 7;
    how.frameSize = {640, 480};
    how.trace = &sink;
    auto side = std::make_unique<StandInAndroidSide>();
    AndroidSide* installed = side.get();
    how.androidSide = std::move(side);
    qv::Size frameAtHostStep{};
    how.hostSetUp = [&] { frameAtHostStep = qv::director().frameSize(); };

    ASSERT_TRUE(launchGame(std::move(how)));
    EXPECT_EQ(androidSide(), installed);
    EXPECT_EQ(frameAtHostStep, (qv::Size{640, 480})) << "the host's step comes after the frame size";
    ASSERT_NE(qv::Application::instance(), nullptr);
    EXPECT_NE(qv::director().runningScene(), nullptr) << "the first scene runs from the launch";
    EXPECT_EQ(qv::store().getInt(kKeyTemp), 1) << "the first-run marker";
    ASSERT_FALSE(sink.events.empty());
    EXPECT_EQ(sink.events.front().ev, "log");
    EXPECT_EQ(sink.events.front().fields["text"], "quenvale_native_start");

    for (int i = 0; i < 3; ++i) qv::director().runFrame();
    const size_t before = sink.events.size();
    shutDownGame();
    EXPECT_EQ(sink.events.size(), before) << "the teardown writes nothing to the trace";
    EXPECT_EQ(qv::Application::instance(), nullptr);
    EXPECT_EQ(androidSide(), nullptr);
    EXPECT_EQ(qv::director().runningScene(), nullptr);
}

TEST_F(HostLaunchTest, LaunchWithoutAnAndroidSideKeepsTheOneInstalled) {
    auto side = std::make_unique<StandInAndroidSide>();   // as the JNI library's load installs its own
    AndroidSide* installed = side.get();
    setAndroidSide(std::move(side));
    GameLaunch how;
    how.assets = enginetest::testAssetFolder();
    ASSERT_TRUE(launchGame(std::move(how)));
    EXPECT_EQ(androidSide(), installed);
}

}  // namespace
