// Picture cache: reads only a picture's size (the renderer decodes pixels itself).
// The one home of the image decoder's implementation, limited to PNG and JPEG. A JPEG's size is
// read here from its frame header: the decoder's header reader overruns its Huffman tables on a
// table claiming more than 256 codes, so only files that start as a PNG reach it.
#include "engine/pictures.h"

#include <cstdio>
#include <cstring>

#include "engine/assets.h"
#include "engine/regular_file.h"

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

constexpr const char* kTooLarge = "larger than 4096 pixels a side";
static_assert(kMaxPictureSide == 4096, "kTooLarge names the limit");

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

int readByte(FILE* f) { return std::fgetc(f); }   // EOF at the end

int readBigEndian16(FILE* f) {
    const int hi = readByte(f), lo = readByte(f);
    return hi < 0 || lo < 0 ? -1 : hi << 8 | lo;
}

bool isPng(FILE* f) {
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    unsigned char head[sizeof kSignature] = {};
    const bool yes = std::fread(head, 1, sizeof head, f) == sizeof head && std::memcmp(head, kSignature, sizeof head) == 0;
    std::rewind(f);
    return yes;
}

// Walks the segments after the start of image to the first frame header. Only the frame kinds
// the renderer decodes count (baseline, extended, progressive); anything else is unreadable.
bool jpegSize(FILE* f, int& w, int& h) {
    if (readByte(f) != 0xFF || readByte(f) != 0xD8) return false;
    for (;;) {
        int marker = readByte(f);
        if (marker != 0xFF) return false;
        while (marker == 0xFF) marker = readByte(f);   // fill bytes
        if (marker < 0 || marker == 0xD9) return false;   // end of file or of image before a frame
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;   // no length
        const int length = readBigEndian16(f);
        if (length < 2) return false;
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            if (length < 8 || readByte(f) < 0) return false;   // sample precision
            h = readBigEndian16(f);
            w = readBigEndian16(f);
            const int components = readByte(f);
            return h > 0 && w > 0 && (components == 1 || components == 3 || components == 4);
        }
        if ((marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) return false;
        if (std::fseek(f, length - 2, SEEK_CUR) != 0) return false;
    }
}

std::unique_ptr<Picture> load(const std::string& file) {
    if (file.empty()) return nullptr;
    const std::string path = assets::pathOf(file);
    RegularFile opened(path);
    if (!opened.ok()) {
        assets::reportMissing("PICTURE", file, opened.why());
        return nullptr;
    }
    std::unique_ptr<FILE, FileCloser> f(::fdopen(opened.fd(), "rb"));
    if (!f) {
        assets::reportMissing("PICTURE", file, "unreadable");
        return nullptr;
    }
    opened.release();   // f closes it now
    const std::optional<PictureSize> size = readPictureSize(f.get());
    if (!size) {
        assets::reportMissing("PICTURE", file, "not a readable PNG or JPEG picture");
        return nullptr;
    }
    if (!pictureSizeAllowed(size->width, size->height)) {
        assets::reportMissing("PICTURE", file, kTooLarge);
        return nullptr;
    }
    auto pic = std::make_unique<Picture>();
    pic->file = file;
    pic->path = path;
    pic->width = size->width;
    pic->height = size->height;
    return pic;
}

}  // namespace

bool pictureSizeAllowed(int width, int height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

std::optional<PictureSize> readPictureSize(std::FILE* f) {
    int w = 0, h = 0, channels = 0;
    const bool sized = isPng(f) ? stbi_info_from_file(f, &w, &h, &channels) != 0 : jpegSize(f, w, h);
    if (!sized || w <= 0 || h <= 0) return std::nullopt;
    return PictureSize{w, h};
}

std::optional<PictureSize> pictureSizeOf(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    std::unique_ptr<FILE, FileCloser> f(::fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb"));
    return f ? readPictureSize(f.get()) : std::nullopt;
}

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
