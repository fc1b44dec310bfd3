// Fuzz target: the picture loader. Each input is written as a picture file in a private asset
// folder and read through a fresh picture cache, as a sprite does with a file of the pack.
#include <cstdlib>
#include <string>

#include "engine/assets.h"
#include "engine/pictures.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qv::assets::setRoot(fuzz::scratchFolder("pictures"));
    qv::assets::resetMissing();
    const char* names[] = {"fuzz.png", "fuzz.jpg"};   // the loader sniffs the bytes, not the name
    const std::string file = names[size % 2];
    fuzz::writeFile(qv::assets::pathOf(file), data, size);

    qv::PictureCache cache;
    const qv::Picture* picture = cache.get(file);
    if (picture && (picture->width <= 0 || picture->height <= 0)) abort();   // a picture has a size
    if (cache.get(file) != picture) abort();                                 // and is cached
    return 0;
}
