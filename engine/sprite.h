// Sprite: a node showing one picture. Its content size is the picture's size.
// A missing picture gives an empty sprite of size 0 x 0, which is never hit.
#pragma once

#include <memory>
#include <string>

#include "engine/node.h"

namespace qv {

class Sprite : public Node {
public:
    Sprite() = default;
    explicit Sprite(const std::string& file);
    static std::unique_ptr<Sprite> create(const std::string& file) { return std::make_unique<Sprite>(file); }
    const char* typeName() const override { return "sprite"; }

    const std::string& file() const { return file_; }   // the picture shown ("" when none)
    bool hasPicture() const { return hasPicture_; }
    void setPicture(const std::string& file);           // content size follows the new picture
    void setPictureKeepRect(const std::string& file);   // texture-only: keeps the rectangle it was built with
    Color3 color() const { return color_; }
    void setColor(Color3 c) { color_ = c; }

private:
    std::string file_;
    bool hasPicture_ = false;
    Color3 color_{};
};

}  // namespace qv
