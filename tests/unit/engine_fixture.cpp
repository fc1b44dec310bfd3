// Writes the engine tests' pictures once per process into a folder of its own.
#include "engine_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace enginetest {

namespace {

void writePng(const std::filesystem::path& p, int w, int h) {
    std::vector<unsigned char> px(static_cast<size_t>(w * h * 4), 200);
    stbi_write_png(p.string().c_str(), w, h, 4, px.data(), w * 4);
}

void writeJpg(const std::filesystem::path& p, int w, int h) {
    std::vector<unsigned char> px(static_cast<size_t>(w * h * 3), 90);
    stbi_write_jpg(p.string().c_str(), w, h, 3, px.data(), 80);
}

}  // namespace

// Removed when the test process ends.
struct TempFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("qv-engine-test-" + std::to_string(getpid()));
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

const std::string& testAssetFolder() {
    static TempFolder folder;
    static const std::string dir = [] {
        const auto& d = folder.path;
        std::filesystem::create_directories(d);
        writePng(d / "a.png", 40, 30);
        writePng(d / "b.png", 20, 10);
        writePng(d / "c.png", 8, 8);
        writePng(d / "item.png", 100, 60);
        writePng(d / "item_on.png", 100, 60);
        writeJpg(d / "photo.jpg", 64, 48);
        std::ofstream(d / "broken.png") << "not a picture";
        return d.string();
    }();
    return dir;
}

}  // namespace enginetest
