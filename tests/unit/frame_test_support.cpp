// Writes the frame tests' asset folders once per test process.
#include "frame_test_support.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "base/globals.h"
#include "assets/generator/placeholder_files.h"
#include "tests/unit/service_test_support.h"

namespace frametest {

namespace {

constexpr const char* kPictures[] = {
    "Setting_Setting.png", "Setting_Menu.png", "Setting_Sound-On.png", "Setting_Sound-Off.png",
    "Share.png",           "Setting_More.png", "Setting_Rate-Us.png",
};
constexpr const char* kBursts[] = {"like.plist", "ToolCompleteParticle.plist", "dress.plist"};
constexpr int kSide = 100;   // points

std::string fill(const qvtest::TempDir& f, bool withBursts) {
    const std::filesystem::path dir = f.path();
    for (const char* name : kPictures) qvtest::writePng(dir / name, kSide, kSide);
    if (withBursts)
        for (const char* name : kBursts) std::ofstream(dir / name) << qvassets::burstPlist(name);
    return dir.string();
}

}  // namespace

const std::string& frameAssetFolder(bool withBursts) {
    static qvtest::TempDir full, bare;   // removed when the test process ends
    static const std::string fullDir = fill(full, true), bareDir = fill(bare, false);
    return withBursts ? fullDir : bareDir;
}

void FrameTest::SetUp() {
    EngineTest::SetUp();
    useAssets(true);
    resetGameState();
}

void FrameTest::TearDown() {
    EngineTest::TearDown();
    resetGameState();   // every run starts with sound on
}

void FrameTest::tap(qv::Vec2 design) {
    const qv::Vec2 view = qv::director().designToView(design);
    qv::dispatcher().queueTouch(qv::TouchPhase::Began, view);
    runFrames(1);
    qv::dispatcher().queueTouch(qv::TouchPhase::Ended, view);
    runFrames(1);
}

int FrameTest::soundsOf(const std::string& file) const {
    int n = 0;
    for (const auto& e : sink.all("sound"))
        if (e.fields.value("file", "") == file) ++n;
    return n;
}

}  // namespace frametest
