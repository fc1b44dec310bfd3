// Fuzz target: the whole picture path of the renderer. Each input is written as a picture file
// and loaded by a fresh texture store on SDL's software renderer, as a sprite's picture is drawn:
// read through the safe reader, the header checked against the largest side, decoded by
// SDL_image from memory, converted and made a texture.
#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/assets.h"
#include "engine/pictures.h"
#include "render/texture_store.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    static SDL_Renderer* renderer = canvas ? SDL_CreateSoftwareRenderer(canvas) : nullptr;
    if (!renderer) abort();
    qv::assets::resetMissing();
    const std::string path = fuzz::scratchFolder("picture-decode") + (size % 2 ? "/fuzz.png" : "/fuzz.jpg");
    fuzz::writeFile(path, data, size);

    render::TextureStore store(renderer);
    if (SDL_Texture* texture = store.picture(path).tex) {
        int w = 0, h = 0;
        if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || !qv::pictureSizeAllowed(w, h)) abort();
    }
    return 0;
}
