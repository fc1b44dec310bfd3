// Label fonts through FreeType, from the file's bytes in memory. Only the metrics tables are
// used (no glyph is loaded): unscaled advances, the kerning table and the horizontal header, with
// the same single-precision arithmetic the labels have always been measured with, so a good font
// gives the same sizes to the last digit.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/label_font.h"
#include "engine/asset_file.h"

namespace qv {

//----------------------------------------------------------------------------------
// Types and Structures
//----------------------------------------------------------------------------------
class LabelFont {
public:
    std::string bytes;            // the face reads from these
    FT_Face face = nullptr;
    float unitsPerEm = 0;
    int ascent = 0, descent = 0;  // font units, from the horizontal header
    ~LabelFont() {
        if (face) FT_Done_Face(face);
    }
};

namespace {

// The library and the faces it made, which must go before it.
struct Fonts {
    FT_Library library = nullptr;
    std::map<std::string, std::unique_ptr<LabelFont>> byPath;
    Fonts() {
        if (FT_Init_FreeType(&library) != 0) library = nullptr;
    }
    ~Fonts() {
        byPath.clear();
        if (library) FT_Done_FreeType(library);
    }
};

Fonts& fonts() {
    static Fonts all;
    return all;
}

std::unique_ptr<LabelFont> load(const std::string& path) {
    auto font = std::make_unique<LabelFont>();
    std::optional<std::string> bytes = readAsset(path, kMaxFontFileBytes);
    const FT_Library library = fonts().library;
    if (!bytes || bytes->empty() || !library) return nullptr;
    font->bytes = std::move(*bytes);
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(font->bytes.data()),
                           static_cast<FT_Long>(font->bytes.size()), 0, &font->face) != 0) {
        font->face = nullptr;
        return nullptr;
    }
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(font->face, FT_SFNT_HHEA));
    if (!FT_IS_SFNT(font->face) || !FT_IS_SCALABLE(font->face) || !hhea || font->face->units_per_EM == 0)
        return nullptr;
    font->unitsPerEm = font->face->units_per_EM;
    font->ascent = hhea->Ascender;
    font->descent = hhea->Descender;
    return font;
}

}  // namespace

const LabelFont* labelFont(const std::string& path) {
    auto& byPath = fonts().byPath;
    if (const auto it = byPath.find(path); it != byPath.end()) return it->second.get();
    return (byPath[path] = load(path)).get();
}

Size measureLine(const LabelFont& font, const std::string& text, float pixels) {
    const float scale = pixels / font.unitsPerEm;
    const bool kerning = FT_HAS_KERNING(font.face);
    float width = 0;
    FT_UInt previous = 0;
    for (size_t i = 0; i < text.size();) {
        const FT_UInt glyph = FT_Get_Char_Index(font.face, nextCodepoint(text, i));
        FT_Fixed advance = 0;   // font units with FT_LOAD_NO_SCALE
        if (FT_Get_Advance(font.face, glyph, FT_LOAD_NO_SCALE, &advance) != 0) advance = 0;
        if (previous && kerning) {
            FT_Vector kern{};
            if (FT_Get_Kerning(font.face, previous, glyph, FT_KERNING_UNSCALED, &kern) == 0)
                width += static_cast<int>(kern.x) * scale;
        }
        width += static_cast<int>(advance) * scale;
        previous = glyph;
    }
    // A garbled font may kern or stack below zero: a label is never smaller than nothing.
    return {std::max(0.0f, std::ceil(width)), std::max(0.0f, std::ceil((font.ascent - font.descent) * scale))};
}

void forgetLabelFonts() { fonts().byPath.clear(); }

}  // namespace qv
