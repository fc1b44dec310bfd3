// The window shot of the desktop player.
#include "hosts/desktop/window_shot.h"

#include <cstdio>

#include "render/png_file.h"

bool saveWindowShot(SDL_Renderer* r, const std::string& file) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    const bool ok = s && SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
                    render::savePngFile(s, file);
    if (!ok) std::fprintf(stderr, "quenvale: cannot write %s: %s\n", file.c_str(), SDL_GetError());
    if (s) SDL_FreeSurface(s);
    return ok;
}
