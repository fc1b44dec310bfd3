// TextureStore: SDL textures of pictures, text and particle dots for one renderer, made on
// first use and kept. A picture SDL_image cannot read is remembered as absent (nothing drawn).
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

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

private:
    SDL_Renderer* renderer_ = nullptr;
    std::map<std::string, SDL_Texture*> pictures_;
    std::map<std::tuple<std::string, int, std::string, int>, std::tuple<SDL_Texture*, int, int>> texts_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    SDL_Texture* dot_ = nullptr;
};

}  // namespace render
