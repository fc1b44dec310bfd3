// Asset loading for the renderers: picture and font files read through the engine's safe reader
// (regular files only, bounded, never blocking) and handed to SDL from memory. A picture whose
// header claims more than the engine's largest side is refused before SDL_image sees a byte.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <string_view>

namespace render {

// The decoded picture, or null (with a `missing` report of the file) when it cannot be used.
SDL_Surface* loadPictureSurface(const std::string& path);
// Bytes of a PNG or JPEG, decoded as the renderer decodes them; null when refused or unreadable.
SDL_Surface* decodePictureSurface(std::string_view bytes);

// The font at px pixels, or null (and a `missing` report) when it is not a usable font file.
// The file's bytes are read once and kept for the process: an open font reads them lazily.
TTF_Font* openFont(const std::string& path, int px);
// The same from a font file's bytes, which must outlive the font.
TTF_Font* openFontInMemory(const std::string& bytes, int px);
// One line of text drawn with the font; null when the font cannot draw it or when its size
// (measured first) is over the largest picture side, as a garbled font's metrics may make it.
SDL_Surface* renderTextSurface(TTF_Font* font, const std::string& text, SDL_Color color);

}  // namespace render
