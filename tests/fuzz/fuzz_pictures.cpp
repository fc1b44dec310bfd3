// Fuzz target: the picture loader. Each input is written as a picture file in a private asset
// folder and read through a fresh picture cache, as a sprite does with a file of the pack.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/assets.h"
#include "engine/pictures.h"

namespace {

const std::string& assetFolder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/quenvale-fuzz-pictures-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) abort();
        return std::string(made);
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qv::assets::setRoot(assetFolder());
    qv::assets::resetMissing();
    const char* names[] = {"fuzz.png", "fuzz.jpg"};   // the loader sniffs the bytes, not the name
    const std::string file = names[size % 2];
    FILE* f = std::fopen(qv::assets::pathOf(file).c_str(), "wb");
    if (!f) abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) abort();
    std::fclose(f);

    qv::PictureCache cache;
    const qv::Picture* picture = cache.get(file);
    if (picture && (picture->width <= 0 || picture->height <= 0)) abort();   // a picture has a size
    if (cache.get(file) != picture) abort();                                 // and is cached
    return 0;
}
