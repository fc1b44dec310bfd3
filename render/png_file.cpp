// savePngFile: the stream is closed by us, since the close is where a buffered write fails.
#include "render/png_file.h"

#include <SDL_image.h>

namespace render {

bool savePngFile(SDL_Surface* surface, const std::string& file) {
    SDL_RWops* out = SDL_RWFromFile(file.c_str(), "wb");
    if (!out) return false;
    const bool encoded = IMG_SavePNG_RW(surface, out, 0) == 0;
    const bool closed = SDL_RWclose(out) == 0;   // flushes: the write that meets a full disk
    if (encoded && !closed) SDL_SetError("%s: the write did not complete", file.c_str());
    return encoded && closed;
}

}  // namespace render
