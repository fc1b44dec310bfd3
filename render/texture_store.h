// TextureStore: SDL textures of pictures, text and particle dots for one renderer, made on
// first use. A picture SDL_image cannot read is remembered as absent (nothing drawn).
// Each texture remembers the last frame it was used in, so that what a frame does not draw can
// be released (after a scene change, or when the system runs low on memory) and made again
// when it is drawn later.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "engine/geometry.h"

namespace render {

class TextureStore {
public:
    explicit TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    SDL_Texture* picture(const std::string& path);                    // null when unreadable
    SDL_Texture* text(const std::string& fontPath, float size, const std::string& text, qv::Color3 color,
                      int* w, int* h);                                 // null when the font is missing
    SDL_Texture* dot();                                               // a soft white disc for particles

    // Accounting and release.
    void beginFrame() { ++frame_; }                  // what is used from now on is used in a new frame
    std::size_t bytes() const { return bytes_; }     // decoded bytes of the textures held now
    // Releases every texture not used in the current frame, except the pictures `keep` accepts.
    void releaseUnused(const std::function<bool(const std::string& path)>& keep = {});

private:
    struct Held {
        SDL_Texture* tex = nullptr;
        std::size_t bytes = 0;
        long long used = 0;   // frame of the last use
        int w = 0, h = 0;     // text: the rendered size
    };
    SDL_Texture* use(Held& held);
    Held hold(SDL_Texture* tex, int w = 0, int h = 0);
    void drop(Held& held);

    SDL_Renderer* renderer_ = nullptr;
    std::map<std::string, Held> pictures_;   // null texture: unreadable
    std::map<std::tuple<std::string, int, std::string, int>, Held> texts_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    Held dot_;
    long long frame_ = 1;
    std::size_t bytes_ = 0;
};

}  // namespace render
