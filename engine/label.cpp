// Label: measures one line of text with the TrueType font found in the asset folder.
// The size is the em size in pixels, as a font rasteriser opened at that point size draws it:
// width = sum of advances and kerning, height = ascent - descent. Fonts are read once per path.
// This file holds the one copy of the TrueType decoder's implementation in the engine.

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "engine/label.h"

#include <cmath>
#include <fstream>
#include <map>
#include <vector>

#include "engine/assets.h"

namespace qv {

//----------------------------------------------------------------------------------
// Module Internal Functions Definition
//----------------------------------------------------------------------------------
namespace {

struct Font {
    std::vector<unsigned char> bytes;   // stbtt_fontinfo points into these
    stbtt_fontinfo info{};
};

// Loaded fonts by path; null when the file could not be read as a font.
const Font* loadFont(const std::string& path) {
    static std::map<std::string, std::unique_ptr<Font>> cache;
    if (const auto it = cache.find(path); it != cache.end()) return it->second.get();
    auto font = std::make_unique<Font>();
    // In one read: a font is hundreds of kilobytes, too many to take a character at a time.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    if (size > 0) {
        font->bytes.resize(static_cast<size_t>(size));
        in.seekg(0);
        if (!in.read(reinterpret_cast<char*>(font->bytes.data()), size)) font->bytes.clear();
    }
    const int offset = font->bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(font->bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&font->info, font->bytes.data(), offset)) font.reset();
    return (cache[path] = std::move(font)).get();
}

// Next code point of UTF-8 text; a malformed byte counts as one character of its own value.
uint32_t nextCodepoint(const std::string& s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    const size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + extra >= s.size()) return byte(i++);
    uint32_t cp = lead & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return byte(i++);
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return cp;
}

Size measureLine(const Font& font, const std::string& text, float pixels) {
    const float scale = stbtt_ScaleForMappingEmToPixels(&font.info, pixels);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&font.info, &ascent, &descent, &lineGap);
    float width = 0;
    int previous = 0;
    for (size_t i = 0; i < text.size();) {
        const int glyph = stbtt_FindGlyphIndex(&font.info, static_cast<int>(nextCodepoint(text, i)));
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&font.info, glyph, &advance, &bearing);
        if (previous) width += stbtt_GetGlyphKernAdvance(&font.info, previous, glyph) * scale;
        width += advance * scale;
        previous = glyph;
    }
    return {std::ceil(width), std::ceil((ascent - descent) * scale)};
}

}  // namespace

//----------------------------------------------------------------------------------
// Label
//----------------------------------------------------------------------------------
Label::Label(const std::string& text, const std::string& fontFile, float fontSize, HAlign h, VAlign v)
    : text_(text), fontFile_(fontFile), fontSize_(fontSize), hAlign_(h), vAlign_(v) {
    measure();
}

void Label::setText(const std::string& text) {
    text_ = text;
    measure();
}

// A font that is missing or unreadable leaves a 0 x 0 label that still keeps its text.
void Label::measure() {
    fontPath_.clear();
    setContentSize({});
    if (!assets::exists(fontFile_)) {
        assets::reportMissing("FONT", fontFile_, "not found");
        return;
    }
    const std::string path = assets::pathOf(fontFile_);
    const Font* font = loadFont(path);
    if (!font) {
        assets::reportMissing("FONT", fontFile_, "not a TrueType font");
        return;
    }
    fontPath_ = path;
    setContentSize(text_.empty() ? Size{} : measureLine(*font, text_, fontSize_));
}

}  // namespace qv
