// The renderer's own picture loading: what SDL_image is never given (a picture over the largest
// side, a FIFO, a folder, a file that is neither PNG nor JPEG, a PNG cut short, a JPEG header in
// front of another format) gives no texture and a `missing` report, and nothing blocks.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/engine.h"
#include "render/texture_store.h"

namespace {

class Missing : public qv::TraceSink {
public:
    void event(const std::string& ev, const qv::Json::Object& fields) override {
        if (ev == "missing") files.insert(qv::Json(fields).dump());
    }
    std::set<std::string> files;   // the events' fields as JSON text
};

void writePng(const std::string& path, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

TEST(RendererPictureLoading, RefusedFilesNeverReachTheDecoder) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quenvale-render-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string dir = pattern;
    writePng(dir + "/widest.png", qv::kMaxPictureSide, 1);
    writePng(dir + "/too-wide.png", qv::kMaxPictureSide + 1, 1);
    writePng(dir + "/too-tall.png", 1, qv::kMaxPictureSide + 1);
    std::filesystem::copy_file(dir + "/widest.png", dir + "/bitmap.bmp");
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_SaveBMP(s, (dir + "/really-a-bitmap.png").c_str());   // SDL_image would decode it
        SDL_FreeSurface(s);
    }
    {
        // A 2 x 2 PNG whose transparency chunk runs past the end: the decoder read on for ever.
        static constexpr char kCut[] = "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x03\x00\x00\x00\x45\x68\xfd\x16\x00\x00\x00\x21\x74\x52\x4e\x53\xff\x00\x00\x19\xe2\x09\x32\x00\x00\x00\x0e\x49\x44\x41\x54\x78\x9c\x63\x68\x42\x60\x82";
        std::ofstream(dir + "/cut.png", std::ios::binary) << std::string(kCut, sizeof kCut - 1);
        std::ifstream whole(dir + "/widest.png", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
        std::ofstream(dir + "/no-end.png", std::ios::binary) << bytes.substr(0, bytes.size() - 12);
    }
    // A JPEG frame header our reader takes, then a drawing SDL_image would parse as SVG.
    std::ofstream(dir + "/svg-inside.jpg", std::ios::binary)
        << "\xFF\xD8\xFF\xC0\x01\x03\x08\x01\x01\x01\x01\x03"   // 257 x 257, the segment longer than the file
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)";
    ASSERT_EQ(::mkfifo((dir + "/fifo.png").c_str(), 0600), 0);
    std::filesystem::create_directory(dir + "/folder.png");

    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
    ASSERT_NE(renderer, nullptr);
    Missing missing;
    qv::trace::setSink(&missing);
    qv::assets::resetMissing();
    {
        render::TextureStore store(renderer);
        const struct {
            const char* file;
            bool drawn;
        } cases[] = {
            {"widest.png", true},      {"too-wide.png", false}, {"too-tall.png", false},
            {"really-a-bitmap.png", false}, {"fifo.png", false},     {"folder.png", false},
            {"cut.png", false},        {"no-end.png", false},   {"svg-inside.jpg", false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.file);
            missing.files.clear();
            EXPECT_EQ(store.picture(dir + "/" + c.file).tex != nullptr, c.drawn);
            EXPECT_EQ(missing.files.count(qv::Json(qv::Json::Object{{"file", c.file}}).dump()), c.drawn ? 0u : 1u);
        }
    }
    qv::trace::setSink(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(canvas);
    std::filesystem::remove_all(dir);
}

}  // namespace
