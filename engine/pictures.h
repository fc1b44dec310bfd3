// Picture cache: picture files (PNG or JPEG) looked up in the asset folder, loaded once and kept
// by file name. Only the size is read here; drawing decodes pixels in render/.
// A missing or unreadable picture is cached as absent and reported once (log line and a
// `missing` trace event); callers get null and make an empty 0 x 0 sprite.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace qv {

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
