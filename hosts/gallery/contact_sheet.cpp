// quenvale-contact-sheet: lays screenshots out on one PNG, each with its label under it, so the
// whole game can be seen at a glance.
//   quenvale-contact-sheet OUT.png FONT.ttf LIST
// LIST has one "file.png<TAB>label" per line. A screenshot that cannot be read shows as a grey tile.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kTileW = 256, kTileH = 192;   // a quarter of the 1024 x 768 frame
constexpr int kLabelH = 22, kGap = 8, kColumns = 6;

struct Shot {
    std::string file, label;
};

std::vector<Shot> readList(const char* path) {
    std::vector<Shot> shots;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        const size_t tab = line.find('\t');
        if (line.empty() || tab == std::string::npos) continue;
        shots.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    return shots;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: quenvale-contact-sheet OUT.png FONT.ttf LIST\n");
        return 2;
    }
    const std::vector<Shot> shots = readList(argv[3]);
    if (shots.empty()) {
        std::fprintf(stderr, "quenvale-contact-sheet: no screenshots listed in %s\n", argv[3]);
        return 2;
    }
    if (TTF_Init() != 0) return 1;
    TTF_Font* font = TTF_OpenFont(argv[2], 14);
    const int rows = static_cast<int>((shots.size() + kColumns - 1) / kColumns);
    const int w = kGap + kColumns * (kTileW + kGap), h = kGap + rows * (kTileH + kLabelH + kGap);
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 32, 36, 44));
    for (size_t i = 0; i < shots.size(); ++i) {
        const int x = kGap + static_cast<int>(i % kColumns) * (kTileW + kGap);
        const int y = kGap + static_cast<int>(i / kColumns) * (kTileH + kLabelH + kGap);
        SDL_Rect tile{x, y, kTileW, kTileH};
        if (SDL_Surface* shot = IMG_Load(shots[i].file.c_str())) {
            SDL_BlitScaled(shot, nullptr, sheet, &tile);
            SDL_FreeSurface(shot);
        } else {
            SDL_FillRect(sheet, &tile, SDL_MapRGB(sheet->format, 90, 90, 90));
        }
        if (!font) continue;
        if (SDL_Surface* text = TTF_RenderUTF8_Blended(font, shots[i].label.c_str(), SDL_Color{235, 235, 235, 255})) {
            SDL_Rect at{x + 2, y + kTileH + 3, std::min(text->w, kTileW - 4), text->h};
            SDL_Rect src{0, 0, at.w, text->h};
            SDL_BlitSurface(text, &src, sheet, &at);
            SDL_FreeSurface(text);
        }
    }
    const int rc = IMG_SavePNG(sheet, argv[1]) == 0 ? 0 : 1;
    if (rc) std::fprintf(stderr, "quenvale-contact-sheet: cannot write %s: %s\n", argv[1], SDL_GetError());
    SDL_FreeSurface(sheet);
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    return rc;
}
