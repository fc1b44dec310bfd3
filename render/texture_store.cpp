// TextureStore: loads the textures one renderer draws with, and keeps them while they are drawn.
#include "render/texture_store.h"

#include <cmath>
#include <vector>

#include "render/asset_loading.h"

namespace render {

namespace {

std::size_t textureBytes(SDL_Texture* tex) {
    int w = 0, h = 0;
    Uint32 format = 0;
    if (!tex || SDL_QueryTexture(tex, &format, nullptr, &w, &h) != 0) return 0;
    const int perPixel = SDL_BYTESPERPIXEL(format);
    return static_cast<std::size_t>(w) * h * (perPixel > 0 ? perPixel : 4);
}

}  // namespace

TextureStore::~TextureStore() {
    for (auto& [path, held] : pictures_) drop(held);
    for (auto& [key, held] : texts_) drop(held);
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    drop(dot_);
}

TextureStore::Held TextureStore::hold(SDL_Texture* tex, int w, int h) {
    Held held{tex, textureBytes(tex), frame_, w, h};
    bytes_ += held.bytes;
    return held;
}

SDL_Texture* TextureStore::use(Held& held) {
    held.used = frame_;
    return held.tex;
}

void TextureStore::drop(Held& held) {
    if (held.tex) SDL_DestroyTexture(held.tex);
    bytes_ -= held.bytes;
    held = {};
}

void TextureStore::releaseUnused(const std::function<bool(const std::string& path)>& keep) {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        Held& held = it->second;
        if (!held.tex || held.used == frame_ || (keep && keep(it->first))) {
            ++it;   // an unreadable picture stays remembered: it costs nothing
            continue;
        }
        drop(held);
        it = pictures_.erase(it);
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.used == frame_) {
            ++it;
            continue;
        }
        drop(it->second);
        it = texts_.erase(it);
    }
    if (dot_.tex && dot_.used != frame_) drop(dot_);
}

SDL_Texture* TextureStore::picture(const std::string& path) {
    auto it = pictures_.find(path);
    if (it != pictures_.end()) return use(it->second);
    SDL_Texture* tex = nullptr;
    if (SDL_Surface* loaded = loadPictureSurface(path)) {
        // In the canvas's own format the software renderer blits with its fast paths; a picture
        // without an alpha channel (JPEG) is copied, not blended.
        const bool opaque = !SDL_ISPIXELFORMAT_ALPHA(loaded->format->format) && !SDL_HasColorKey(loaded);
        if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0)) {
            tex = SDL_CreateTextureFromSurface(renderer_, argb);
            SDL_FreeSurface(argb);
        }
        SDL_FreeSurface(loaded);
        if (tex) SDL_SetTextureBlendMode(tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    pictures_[path] = hold(tex);
    return tex;
}

SDL_Texture* TextureStore::text(const std::string& fontPath, float size, const std::string& text, qv::Color3 color,
                                int* w, int* h) {
    const int px = std::max(1, static_cast<int>(std::lround(size)));
    const int rgb = (color.r << 16) | (color.g << 8) | color.b;
    auto key = std::make_tuple(fontPath, px, text, rgb);
    if (auto it = texts_.find(key); it != texts_.end()) {
        *w = it->second.w;
        *h = it->second.h;
        return use(it->second);
    }
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    TTF_Font*& font = fonts_[{fontPath, px}];
    if (!font) font = openFont(fontPath, px);
    SDL_Texture* tex = nullptr;
    int tw = 0, th = 0;
    if (font && !text.empty()) {
        if (SDL_Surface* s = renderTextSurface(font, text, SDL_Color{color.r, color.g, color.b, 255})) {
            tex = SDL_CreateTextureFromSurface(renderer_, s);
            tw = s->w;
            th = s->h;
            SDL_FreeSurface(s);
        }
    }
    texts_[key] = hold(tex, tw, th);
    *w = tw;
    *h = th;
    return tex;
}

SDL_Texture* TextureStore::dot() {
    if (dot_.tex) return use(dot_);
    constexpr int kSize = 32;
    std::vector<Uint32> pixels(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float a = d >= 1 ? 0 : (1 - d) * (1 - d);
            pixels[y * kSize + x] = (static_cast<Uint32>(a * 255) << 24) | 0x00FFFFFF;
        }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kSize, kSize, 32, kSize * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    dot_ = hold(tex);
    return tex;
}

}  // namespace render
