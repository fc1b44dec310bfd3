// Painter: placeholder pictures, a soft shape in a colour derived from the file name, with the
// file name written across it so a screenshot shows which picture is where.
// Not for: sounds, particle descriptions or fonts (placeholder_files.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <stb/stb_truetype.h>

#include "placeholder_files.h"

namespace qvassets {

// The font the names are written with; read-only once loaded, shared by the worker threads.
class NameFont {
public:
    bool load(const std::string& path);
    const std::vector<unsigned char>& bytes() const { return bytes_; }
    // Writes `text` centred on an RGBA picture, as large as fits (nothing when too small to read).
    void writeCentred(std::vector<unsigned char>& rgba, int width, int height, std::string_view text) const;

private:
    std::vector<unsigned char> bytes_;
    stbtt_fontinfo info_{};
};

// Paints and writes one picture: PNG with transparency around the shape, or JPEG (no alpha)
// when the name ends in .jpg / .jpeg. Returns false when the file cannot be written.
bool writePicture(const std::string& path, std::string_view name, int width, int height, const NameFont& font);

}  // namespace qvassets
