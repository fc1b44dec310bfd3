// The banner strip and the window shot of the desktop player.
#include "hosts/desktop/window_shot.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdio>

#include "base/globals.h"

// The strip the scale answer leaves free at the bottom, where the Android side shows its banner.
void drawBannerStrip(SDL_Renderer* r) {
    if (!std::isfinite(scale_view) || scale_view >= 1.0f || scale_view <= 0.0f) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    const int strip = static_cast<int>(h * (1.0f - scale_view));
    SDL_Rect band{0, h - strip, w, strip};
    SDL_SetRenderDrawColor(r, 40, 60, 110, 255);
    SDL_RenderFillRect(r, &band);
    SDL_Rect inner{w / 4, h - strip + strip / 4, w / 2, strip / 2};
    SDL_SetRenderDrawColor(r, 230, 230, 240, 255);
    SDL_RenderDrawRect(r, &inner);
}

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
