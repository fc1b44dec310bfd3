// Sprite: a node showing one cached picture; a missing picture leaves it empty (0 x 0).
#include "engine/sprite.h"

#include "engine/engine.h"

namespace qv {

Sprite::Sprite(const std::string& file) { setPicture(file); }

void Sprite::setPicture(const std::string& file) {
    const Picture* pic = pictures().get(file);
    hasPicture_ = pic != nullptr;
    file_ = pic ? file : std::string();
    setContentSize(pic ? Size{static_cast<float>(pic->width), static_cast<float>(pic->height)} : Size{});
}

// Texture-only: the rectangle the sprite was built with stays, whatever the new picture's size.
void Sprite::setPictureKeepRect(const std::string& file) {
    const Picture* pic = pictures().get(file);
    hasPicture_ = pic != nullptr;
    file_ = pic ? file : std::string();
}

}  // namespace qv
