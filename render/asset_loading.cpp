// Asset loading for the renderers. SDL is given memory, never a path: its own file reading would
// open a FIFO in a picture's place and block, and would read a file of any size.
#include "render/asset_loading.h"

#include <SDL_image.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "engine/asset_file.h"
#include "engine/assets.h"
#include "engine/label_font.h"
#include "engine/pictures.h"

namespace render {

namespace {

// The asset's name as the game gives it: the path's last part.
std::string fileOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Every chunk of a PNG lies inside the file, up to its end chunk. SDL_image's PNG reader does not
// stop at the end of its input: a chunk running past the end made it read on forever.
bool pngChunksComplete(std::string_view bytes) {
    auto byteAt = [&bytes](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])); };
    std::size_t at = 8;   // past the signature
    while (bytes.size() - at >= 12) {
        const std::uint32_t length = byteAt(at) << 24 | byteAt(at + 1) << 16 | byteAt(at + 2) << 8 | byteAt(at + 3);
        if (length > 0x7FFFFFFFu || length > bytes.size() - at - 12) return false;
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        at += 12 + length;   // length, type, data, checksum
    }
    return false;
}

}  // namespace

SDL_Surface* decodePictureSurface(std::string_view bytes) {
    const std::optional<qv::PictureSize> size = qv::pictureSizeOf(bytes);
    if (!size || !qv::pictureSizeAllowed(size->width, size->height)) return nullptr;
    const bool png = bytes.size() > 1 && static_cast<unsigned char>(bytes[0]) == 0x89;
    if (png && !pngChunksComplete(bytes)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // The header said PNG or JPEG: only that decoder runs. (A type hint would not do: SDL_image
    // still asks every format it knows whether the bytes are its own, and a "JPEG" its JPEG
    // check refused reached the SVG parser.)
    SDL_Surface* surface = png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    return surface;
}

SDL_Surface* loadPictureSurface(const std::string& path) {
    std::string why;
    const std::optional<std::string> bytes = qv::readAsset(path, qv::kMaxPictureFileBytes, &why);
    if (!bytes) {
        qv::assets::reportMissing("PICTURE", fileOf(path), why.c_str());
        return nullptr;
    }
    SDL_Surface* surface = decodePictureSurface(*bytes);
    if (!surface) qv::assets::reportMissing("PICTURE", fileOf(path), "not a PNG or JPEG picture the renderer takes");
    return surface;
}

TTF_Font* openFont(const std::string& path, int px) {
    static std::map<std::string, std::optional<std::string>> bytesByPath;   // nothing: unusable
    auto it = bytesByPath.find(path);
    if (it == bytesByPath.end()) {
        std::string why;
        it = bytesByPath.emplace(path, qv::readAsset(path, qv::kMaxFontFileBytes, &why)).first;
        if (!it->second) qv::assets::reportMissing("FONT", fileOf(path), why.c_str());
    }
    return it->second ? openFontInMemory(*it->second, px) : nullptr;
}

TTF_Font* openFontInMemory(const std::string& bytes, int px) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
}

SDL_Surface* renderTextSurface(TTF_Font* font, const std::string& text, SDL_Color color) {
    int w = 0, h = 0;
    if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0 || !qv::pictureSizeAllowed(w, h))
        return nullptr;
    return TTF_RenderUTF8_Blended(font, text.c_str(), color);
}

}  // namespace render
