// quenvale-contact-sheet: lays screenshots out on one PNG, each with its caption under it, so the
// whole game can be seen at a glance.
//   quenvale-contact-sheet OUT.png FONT.ttf LIST
// LIST has one "file.png<TAB>caption" or "file.png<TAB>level<TAB>caption" per line; the level
// ("Level 3", "Menus") shows as a coloured tag before the caption, which wraps onto a second
// line when it is long. A screenshot that cannot be read shows as a grey tile.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTileW = 320, kTileH = 240;   // 1024 x 768 at 5/16
constexpr int kLabelH = 50, kGap = 10, kColumns = 5, kFontSize = 17, kTagPadding = 5;
constexpr SDL_Color kText{240, 240, 240, 255}, kTagText{20, 22, 28, 255};

struct Shot {
    std::string file, level, caption;
};

// One tag colour per level, light enough for dark text; "Menus" and anything else share the last.
SDL_Color tagColour(const std::string& level) {
    static constexpr SDL_Color kColours[] = {
        {255, 205, 110, 255}, {150, 220, 255, 255}, {170, 235, 150, 255}, {255, 160, 160, 255},
        {250, 235, 120, 255}, {200, 180, 255, 255}, {255, 180, 230, 255}, {140, 235, 215, 255},
        {205, 205, 215, 255},
    };
    const size_t digit = level.find_first_of("12345678");
    return digit == std::string::npos ? kColours[8] : kColours[level[digit] - '1'];
}

std::vector<Shot> readList(const char* path) {
    std::vector<Shot> shots;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        const size_t tab = line.find('\t');
        if (line.empty() || tab == std::string::npos) continue;
        const size_t second = line.find('\t', tab + 1);
        if (second == std::string::npos) shots.push_back({line.substr(0, tab), "", line.substr(tab + 1)});
        else shots.push_back({line.substr(0, tab), line.substr(tab + 1, second - tab - 1), line.substr(second + 1)});
    }
    return shots;
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct FontClose {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using Font = std::unique_ptr<TTF_Font, FontClose>;

// Blits `text` at (x, y), cut to `maxW` x `maxH`.
void blitClipped(SDL_Surface* text, SDL_Surface* sheet, int x, int y, int maxW, int maxH) {
    SDL_Rect src{0, 0, std::min(text->w, maxW), std::min(text->h, maxH)};
    SDL_Rect at{x, y, src.w, src.h};
    SDL_BlitSurface(text, &src, sheet, &at);
}

// The tag and the caption under a tile whose bottom-left corner is (x, y).
void drawLabel(SDL_Surface* sheet, const Shot& shot, int x, int y, TTF_Font* font, TTF_Font* bold) {
    int left = x;
    if (!shot.level.empty()) {
        if (Surface tag{TTF_RenderUTF8_Blended(bold, shot.level.c_str(), kTagText)}) {
            SDL_Rect pill{x, y + 4, tag->w + 2 * kTagPadding, TTF_FontLineSkip(bold)};
            const SDL_Color c = tagColour(shot.level);
            SDL_FillRect(sheet, &pill, SDL_MapRGB(sheet->format, c.r, c.g, c.b));
            blitClipped(tag.get(), sheet, x + kTagPadding, y + 4, kTileW, kLabelH);
            left = x + pill.w + kTagPadding;
        }
    }
    const int width = x + kTileW - left;
    if (width <= 0) return;
    if (Surface text{TTF_RenderUTF8_Blended_Wrapped(font, shot.caption.c_str(), kText, static_cast<Uint32>(width))})
        blitClipped(text.get(), sheet, left, y + 4, width, kLabelH - 4);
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
    int rc = 1;
    {
        Font font{TTF_OpenFont(argv[2], kFontSize)}, bold{TTF_OpenFont(argv[2], kFontSize)};
        if (!font || !bold) std::fprintf(stderr, "quenvale-contact-sheet: %s: no font, no captions\n", argv[2]);
        if (bold) TTF_SetFontStyle(bold.get(), TTF_STYLE_BOLD);
        const int rows = static_cast<int>((shots.size() + kColumns - 1) / kColumns);
        const int w = kGap + kColumns * (kTileW + kGap), h = kGap + rows * (kTileH + kLabelH + kGap);
        Surface sheet{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)};
        if (sheet) SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 32, 36, 44));
        for (size_t i = 0; sheet && i < shots.size(); ++i) {
            const int x = kGap + static_cast<int>(i % kColumns) * (kTileW + kGap);
            const int y = kGap + static_cast<int>(i / kColumns) * (kTileH + kLabelH + kGap);
            SDL_Rect tile{x, y, kTileW, kTileH};
            if (Surface shot{IMG_Load(shots[i].file.c_str())}) SDL_BlitScaled(shot.get(), nullptr, sheet.get(), &tile);
            else SDL_FillRect(sheet.get(), &tile, SDL_MapRGB(sheet->format, 90, 90, 90));
            if (font && bold) drawLabel(sheet.get(), shots[i], x, y + kTileH, font.get(), bold.get());
        }
        rc = sheet && IMG_SavePNG(sheet.get(), argv[1]) == 0 ? 0 : 1;
        if (rc) std::fprintf(stderr, "quenvale-contact-sheet: cannot write %s: %s\n", argv[1], SDL_GetError());
    }
    TTF_Quit();
    return rc;
}
