// Writes the frame tests' asset folders once per test process.
#include "frame_test_support.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/globals.h"
#include "assets/generator/placeholder_files.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace frametest {

namespace {

constexpr const char* kPictures[] = {
    "Setting_Setting.png", "Setting_Menu.png", "Setting_Sound-On.png", "Setting_Sound-Off.png",
    "Share.png",           "Setting_More.png", "Setting_Rate-Us.png",
};
constexpr const char* kBursts[] = {"like.plist", "ToolCompleteParticle.plist", "dress.plist"};
constexpr int kSide = 100;   // points

void writePicture(const std::filesystem::path& p) {
    std::vector<unsigned char> px(static_cast<size_t>(kSide * kSide * 4), 180);
    stbi_write_png(p.string().c_str(), kSide, kSide, 4, px.data(), kSide * 4);
}

// Removed when the test process ends.
struct Folder {
    explicit Folder(const char* name)
        : path(std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(getpid()))) {}
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

std::string fill(const Folder& f, bool withBursts) {
    std::filesystem::create_directories(f.path);
    for (const char* name : kPictures) writePicture(f.path / name);
    if (withBursts)
        for (const char* name : kBursts) std::ofstream(f.path / name) << qvassets::burstPlist(name);
    return f.path.string();
}

}  // namespace

const std::string& frameAssetFolder(bool withBursts) {
    static Folder full("qv-frame-test-"), bare("qv-frame-test-bare-");
    static const std::string fullDir = fill(full, true), bareDir = fill(bare, false);
    return withBursts ? fullDir : bareDir;
}

void FrameTest::SetUp() {
    EngineTest::SetUp();
    useAssets(true);
    Music = true;
    babay_setting_panel = nullptr;
}

void FrameTest::TearDown() {
    EngineTest::TearDown();
    Music = true;   // every run starts with sound on
    babay_setting_panel = nullptr;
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
