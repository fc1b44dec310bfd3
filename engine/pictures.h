// Picture cache: picture files (PNG or JPEG) looked up in the asset folder, loaded once and kept
// by file name. Only the size is read here; drawing decodes pixels in render/.
// A missing, unreadable or too large picture (or anything but a regular file) is cached as
// absent and reported once (log line and a `missing` trace event); callers get null and make an
// empty 0 x 0 sprite.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qv {

class AssetFile;

// The largest picture side the engine takes, in pixels. Phone GPUs take textures of 4096 a side
// and more (OpenGL ES 2 guarantees only 2048, but the devices we ship to have 4096 or 8192);
// a larger picture is refused before any pixel is decoded, as a missing one.
// 4096 x 4096 RGBA is 64 MB decoded.
constexpr int kMaxPictureSide = 4096;
// A picture file larger than this is refused unread (a 4096 x 4096 PNG of noise is about 64 MB).
constexpr std::size_t kMaxPictureFileBytes = std::size_t{80} << 20;

bool pictureSizeAllowed(int width, int height);   // 1..kMaxPictureSide each

struct PictureSize {
    int width = 0;
    int height = 0;
};
// The size a PNG or JPEG header claims, read without decoding: nothing for any other file.
std::optional<PictureSize> readPictureSize(AssetFile& file);
std::optional<PictureSize> pictureSizeOf(std::string_view bytes);

struct Picture {
    std::string file;   // as the game names it
    std::string path;   // where it was found
    int width = 0;      // pixels (1 pixel = 1 point)
    int height = 0;
};

class PictureCache {
public:
    const Picture* get(const std::string& file);   // null when missing or unreadable
    void clear();
    int loadCount() const { return loads_; }       // files read so far (benchmarks: decoded once)
private:
    std::unordered_map<std::string, std::unique_ptr<Picture>> cache_;   // null entry: absent
    int loads_ = 0;
};

}  // namespace qv
