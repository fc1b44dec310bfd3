// Fuzz target: the font path. Each input is written as the label font of a private asset folder
// and measured as labels measure it (lines of plain, accented, emoji and malformed UTF-8 text);
// a font the engine takes is then opened and drawn by SDL_ttf from memory, as the renderer does.
#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/assets.h"
#include "engine/label.h"
#include "engine/label_font.h"
#include "render/asset_loading.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ttf = TTF_Init() == 0;
    qv::assets::setRoot(fuzz::scratchFolder("fonts"));
    qv::assets::resetMissing();
    qv::forgetLabelFonts();
    const std::string file = "fuzz.ttf";
    fuzz::writeFile(qv::assets::pathOf(file), data, size);

    const char* texts[] = {"Rate This Game", "AVA Wa, fi \xC3\xA9\xE2\x80\x94\xF0\x9F\x98\x80", "\xFF\xC3 \xE2\x80"};
    bool measured = false;
    for (const char* text : texts) {
        qv::Label label(text, file, 40);
        const qv::Size s = label.contentSize();
        if (!std::isfinite(s.width) || !std::isfinite(s.height) || s.width < 0 || s.height < 0) abort();
        if (label.fontPath().empty() && (s.width != 0 || s.height != 0)) abort();   // no font, no size
        measured = measured || !label.fontPath().empty();
    }
    if (!measured || !ttf) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (TTF_Font* font = render::openFontInMemory(bytes, 40)) {
        for (const char* text : texts)
            if (SDL_Surface* s = render::renderTextSurface(font, text, SDL_Color{10, 20, 30, 255})) SDL_FreeSurface(s);
        TTF_CloseFont(font);
    }
    return 0;
}
