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

}  // namespace render
