// The window shot of the desktop player.
#include "hosts/desktop/window_shot.h"

#include <SDL_image.h>

#include <cstdio>

bool saveWindowShot(SDL_Renderer* r, const std::string& file) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    const bool ok = s && SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
                    IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "quenvale: cannot write %s: %s\n", file.c_str(), SDL_GetError());
    if (s) SDL_FreeSurface(s);
    return ok;
}
