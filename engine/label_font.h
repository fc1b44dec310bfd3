// Label fonts: a TrueType font file's metrics, read by a reader that checks every offset against
// the file (FreeType on the hosts, the page's own script in the web build). Fonts are read once
// per path and kept; a file that is not a usable font is kept as such.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/geometry.h"

namespace qv {

class LabelFont;

// A font file larger than this is refused unread (the largest CJK fonts are about 20 MB).
constexpr std::size_t kMaxFontFileBytes = std::size_t{32} << 20;

// The font at path; null when it is absent, not a regular file, or not a usable font.
const LabelFont* labelFont(const std::string& path);
// One line of UTF-8 text at an em of `pixels`: width = advances and kerning, height = ascent -
// descent (the horizontal header's), each rounded up to whole pixels.
Size measureLine(const LabelFont& font, const std::string& text, float pixels);
void forgetLabelFonts();   // the next labelFont() reads the file again

// Next code point of UTF-8 text at i (which moves past it); a malformed byte counts as one
// character of its own value.
inline std::uint32_t nextCodepoint(const std::string& s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    const std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + extra >= s.size()) return byte(i++);
    std::uint32_t cp = lead & (0x3F >> extra);
    for (std::size_t k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return byte(i++);
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return cp;
}

}  // namespace qv
