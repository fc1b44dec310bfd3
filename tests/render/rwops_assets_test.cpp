// The SDL host's asset reads through SDL_RWops: the same refusals as regular files (nothing
// blocks on a FIFO or a device, nothing over the bound is read), whole files read back intact
// at any offset, and the drawing's picture loading going through it once installed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "engine/engine.h"
#include "hosts/desktop/rwops_assets.h"
#include "render/asset_loading.h"
#include "tests/unit/service_test_support.h"

namespace {

class RwopsAssets : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 5000; ++i) bytes += static_cast<char>(i * 7 % 251);
        dir.write("plain.bin", bytes);
        ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    }
    void TearDown() override { qv::installAssetOpener({}); }

    qvtest::TempDir dir;
    std::string bytes;
};

TEST_F(RwopsAssets, RefusesWhatRegularFilesRefuseAndReadsTheRestWhole) {
    const struct {
        std::string path;
        std::size_t maxBytes;
        qv::FileStatus status;
    } cases[] = {
        {dir.file("plain.bin"), 5000, qv::FileStatus::Ok},
        {dir.file("plain.bin"), 4999, qv::FileStatus::TooLarge},
        {dir.file("absent"), 100, qv::FileStatus::Absent},
        {"absent-relative", 100, qv::FileStatus::Absent},   // not in a package off the phone
        {dir.path(), 100, qv::FileStatus::NotRegular},
        {dir.file("fifo"), 100, qv::FileStatus::NotRegular},   // no writer: would block forever
        {"/dev/zero", 100, qv::FileStatus::NotRegular},     // endless if read
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        qv::OpenedAsset opened = openAssetThroughSdl(c.path);
        qv::FileStatus status = opened.status;
        std::optional<std::string> read = opened.file ? opened.file->readAll(c.maxBytes, &status) : std::nullopt;
        EXPECT_EQ(status, c.status) << opened.why;
        EXPECT_EQ(read.has_value(), c.status == qv::FileStatus::Ok);
        if (read) {
            EXPECT_EQ(*read, bytes);
        }
    }
    qv::OpenedAsset opened = openAssetThroughSdl(dir.file("plain.bin"));
    ASSERT_TRUE(opened.file);
    char part[10] = {};
    EXPECT_EQ(opened.file->readAt(4995, part, sizeof part), 5);   // the last bytes, then the end
    EXPECT_EQ(std::string(part, 5), bytes.substr(4995));
    EXPECT_EQ(opened.file->readAt(100, part, 3), 3);               // backwards
    EXPECT_EQ(std::string(part, 3), bytes.substr(100, 3));
    EXPECT_EQ(opened.file->readAt(5000, part, 1), 0);
}

TEST_F(RwopsAssets, TheDrawingReadsPicturesThroughItOnceInstalled) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(SDL_SaveBMP(s, dir.file("not-png.bmp").c_str()), 0);
    SDL_FreeSurface(s);
    int opens = 0;
    qv::installAssetOpener([&opens](const std::string& path) {
        ++opens;
        return openAssetThroughSdl(path);
    });
    EXPECT_EQ(render::loadPictureSurface(dir.file("fifo")), nullptr);
    EXPECT_EQ(render::loadPictureSurface(dir.file("not-png.bmp")), nullptr);
    EXPECT_EQ(opens, 2);
}

}  // namespace
