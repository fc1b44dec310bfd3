// An installed asset opener: every reader of the engine (pictures, particle descriptions, label
// fonts, the existence check) goes through it, with no asset folder on disk, as on a phone where
// the pack is inside the app; its refusals reach the `missing` report; without it, regular files.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "assets/generator/placeholder_files.h"
#include "engine/asset_file.h"
#include "engine/engine.h"
#include "service_test_support.h"

namespace {

constexpr const char* kRoot = "/nonexistent/packed";   // no such folder: only the opener has files

// Acts as the app package: packed maps file names to bytes, and opened collects the full paths the
// engine asked for.
class AssetOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        qv::resetEngine();
        // The files are made on disk only to read their bytes into packed. Their folder is not the
        // asset root, so the engine cannot find them there by itself.
        qvtest::writePng(dir.file("wide.png"), 30, 20);
        qvtest::writeJpg(dir.file("tall.jpg"), 12, 40);
        packed["wide.png"] = dir.read("wide.png");
        packed["tall.jpg"] = dir.read("tall.jpg");
        packed["burst.plist"] = qvassets::burstPlist("burst.plist");
        std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", dir.file("font.ttf"));
        packed["font.ttf"] = dir.read("font.ttf");
        qv::assets::setRoot(kRoot);
        // The lambda holds this fixture's address, so TearDown has to uninstall it before the
        // fixture is destroyed.
        qv::installAssetOpener([this](const std::string& path) { return open(path); });
    }
    void TearDown() override {
        qv::installAssetOpener({});
        qv::resetEngine();
    }

    // Records the path before deciding, so refused files count as asked for too. Lookup is by file
    // name alone. An unknown name returns a default OpenedAsset, while pipe.png is refused with a
    // status and a text of its own.
    qv::OpenedAsset open(const std::string& path) {
        opened.insert(path);
        const std::string name = std::filesystem::path(path).filename().string();
        if (name == "pipe.png") return {nullptr, qv::FileStatus::NotRegular, "a pipe in the package"};
        const auto it = packed.find(name);
        if (it == packed.end()) return {};
        return {std::make_unique<qv::MemoryAssetFile>(it->second), qv::FileStatus::Ok, "ok"};
    }

    qvtest::TempDir dir;
    qvtest::TraceCapture trace;
    std::map<std::string, std::string> packed;
    std::set<std::string> opened;
};

TEST_F(AssetOpenerTest, EveryEngineReaderGoesThroughTheOpener) {
    const qv::Picture* wide = qv::pictures().get("wide.png");
    const qv::Picture* tall = qv::pictures().get("tall.jpg");
    ASSERT_TRUE(wide && tall);
    EXPECT_EQ(wide->width, 30);
    EXPECT_EQ(wide->height, 20);
    EXPECT_EQ(tall->width, 12);
    EXPECT_EQ(tall->height, 40);
    EXPECT_NE(qv::ParticleSystem::create("burst.plist"), nullptr);
    EXPECT_TRUE(qv::assets::exists("font.ttf"));
    EXPECT_FALSE(qv::assets::exists("other.ttf"));
    EXPECT_GT(qv::Label::create("Seaside", "font.ttf", 40)->contentSize().width, 50);
    EXPECT_TRUE(trace.all("missing").empty());
    // The full path is checked, which shows that the engine joins the root and the name before it
    // calls the opener.
    for (const char* file : {"wide.png", "tall.jpg", "burst.plist", "font.ttf"})
        EXPECT_TRUE(opened.count(std::string(kRoot) + "/" + file)) << file;
}

TEST_F(AssetOpenerTest, TheOpenersRefusalIsReportedAndRegularFilesComeBackWithoutIt) {
    EXPECT_EQ(qv::pictures().get("pipe.png"), nullptr);
    EXPECT_EQ(qv::pictures().get("absent.png"), nullptr);
    const auto logs = trace.logsStartingWith("PICTURE: [pipe.png]");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0]["text"].get<std::string>().find("a pipe in the package"), std::string::npos);
    // One report for each refused name, whether the opener gave a reason or not.
    EXPECT_EQ(trace.all("missing").size(), 2u);

    // From here the root is the temporary folder, where wide.png really exists. burst.plist was
    // only ever put in packed, so it has no file there.
    qv::installAssetOpener({});
    qv::resetEngine();
    qv::assets::setRoot(dir.path());
    opened.clear();
    ASSERT_NE(qv::pictures().get("wide.png"), nullptr);   // the file on disk
    EXPECT_EQ(qv::pictures().get("burst.plist"), nullptr);
    // Neither lookup, the successful one or the failed one, reached the removed opener.
    EXPECT_TRUE(opened.empty());
}

}  // namespace
