// Picture cache: reads only a picture's size (the renderer decodes pixels itself).
// The one home of the image decoder's implementation, limited to PNG and JPEG.
#include "engine/pictures.h"

#include <cstdio>

#include "engine/assets.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO_WRITE
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace qv {

namespace {

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

std::unique_ptr<Picture> load(const std::string& file) {
    if (file.empty()) return nullptr;
    const std::string path = assets::pathOf(file);
    std::unique_ptr<FILE, FileCloser> f(std::fopen(path.c_str(), "rb"));
    if (!f) {
        assets::reportMissing("PICTURE", file, "not found");
        return nullptr;
    }
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_file(f.get(), &w, &h, &channels) || w <= 0 || h <= 0) {
        assets::reportMissing("PICTURE", file, "not a readable PNG or JPEG picture");
        return nullptr;
    }
    auto pic = std::make_unique<Picture>();
    pic->file = file;
    pic->path = path;
    pic->width = w;
    pic->height = h;
    return pic;
}

}  // namespace

const Picture* PictureCache::get(const std::string& file) {
    if (auto it = cache_.find(file); it != cache_.end()) return it->second.get();
    ++loads_;
    auto [it, inserted] = cache_.emplace(file, load(file));
    return it->second.get();
}

void PictureCache::clear() {
    cache_.clear();
    loads_ = 0;
}

}  // namespace qv
