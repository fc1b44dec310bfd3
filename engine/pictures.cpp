// Picture cache: reads only a picture's size (the renderer decodes pixels itself).
// The one home of the image decoder's implementation, limited to PNG and JPEG. A JPEG's size is
// read here from its frame header: the decoder's header reader overruns its Huffman tables on a
// table claiming more than 256 codes, so only files that start as a PNG reach it.
#include "engine/pictures.h"

#include "engine/asset_file.h"
#include "engine/assets.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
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

// Reads a file front to back through a small window, for the header readers.
class HeaderCursor {
public:
    explicit HeaderCursor(AssetFile& file) : file_(file) {}

    int byte() {   // -1 at the end or on a failed read
        if (at_ < start_ || at_ >= start_ + length_) {
            const std::ptrdiff_t n = file_.readAt(at_, window_, sizeof window_);
            if (n <= 0) return -1;
            start_ = at_;
            length_ = static_cast<std::size_t>(n);
        }
        return static_cast<unsigned char>(window_[at_++ - start_]);
    }
    int bigEndian16() {
        const int hi = byte(), lo = byte();
        return hi < 0 || lo < 0 ? -1 : hi << 8 | lo;
    }
    int read(char* into, int n) {
        int done = 0;
        for (int b; done < n && (b = byte()) >= 0; ++done) into[done] = static_cast<char>(b);
        return done;
    }
    void skip(long n) { at_ = n < 0 && std::size_t(-n) > at_ ? 0 : at_ + n; }
    bool atEnd() const { return at_ >= file_.size(); }
    void rewind() { at_ = 0; }

    // For the decoder's header reader.
    static stbi_io_callbacks callbacks() {
        return {[](void* c, char* into, int n) { return static_cast<HeaderCursor*>(c)->read(into, n); },
                [](void* c, int n) { static_cast<HeaderCursor*>(c)->skip(n); },
                [](void* c) { return static_cast<HeaderCursor*>(c)->atEnd() ? 1 : 0; }};
    }

private:
    AssetFile& file_;
    std::size_t at_ = 0;
    std::size_t start_ = 0, length_ = 0;   // what window_ holds
    char window_[512] = {};
};

bool isPng(HeaderCursor& f) {
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    bool yes = true;
    for (unsigned char expected : kSignature) yes = yes && f.byte() == expected;
    f.rewind();
    return yes;
}

// Walks the segments after the start of image to the first frame header. Only the frame kinds
// the renderer decodes count (baseline, extended, progressive); anything else is unreadable.
bool jpegSize(HeaderCursor& f, int& w, int& h) {
    if (f.byte() != 0xFF || f.byte() != 0xD8) return false;
    for (;;) {
        int marker = f.byte();
        if (marker != 0xFF) return false;
        while (marker == 0xFF) marker = f.byte();   // fill bytes
        if (marker < 0 || marker == 0xD9) return false;   // end of file or of image before a frame
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;   // no length
        const int length = f.bigEndian16();
        if (length < 2) return false;
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            if (length < 8 || f.byte() < 0) return false;   // sample precision
            h = f.bigEndian16();
            w = f.bigEndian16();
            const int components = f.byte();
            return h > 0 && w > 0 && (components == 1 || components == 3 || components == 4);
        }
        if ((marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) return false;
        if (f.atEnd()) return false;
        f.skip(length - 2);
    }
}

std::unique_ptr<Picture> load(const std::string& file) {
    if (file.empty()) return nullptr;
    const std::string path = assets::pathOf(file);
    OpenedAsset opened = openAsset(path);
    if (!opened.file) {
        assets::reportMissing("PICTURE", file, opened.why.c_str());
        return nullptr;
    }
    const std::optional<PictureSize> size = readPictureSize(*opened.file);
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

std::optional<PictureSize> readPictureSize(AssetFile& file) {
    HeaderCursor f(file);
    int w = 0, h = 0, channels = 0;
    const stbi_io_callbacks callbacks = HeaderCursor::callbacks();
    const bool sized = isPng(f) ? stbi_info_from_callbacks(&callbacks, &f, &w, &h, &channels) != 0 : jpegSize(f, w, h);
    if (!sized || w <= 0 || h <= 0) return std::nullopt;
    return PictureSize{w, h};
}

std::optional<PictureSize> pictureSizeOf(std::string_view bytes) {
    MemoryAssetFile file(bytes);
    return readPictureSize(file);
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
