// Label: a line of text from a TrueType font file at a size in points.
// The content size is measured from the font; a missing font gives a `missing` event and a
// label of size 0 x 0 that still keeps its text.
#pragma once

#include <memory>
#include <string>

#include "engine/node.h"

namespace qv {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

class Label : public Node {
public:
    Label(const std::string& text, const std::string& fontFile, float fontSize,
          HAlign h = HAlign::Center, VAlign v = VAlign::Center);
    static std::unique_ptr<Label> create(const std::string& text, const std::string& fontFile, float fontSize,
                                         HAlign h = HAlign::Center, VAlign v = VAlign::Center) {
        return std::make_unique<Label>(text, fontFile, fontSize, h, v);
    }
    const char* typeName() const override { return "label"; }

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const std::string& fontFile() const { return fontFile_; }
    float fontSize() const { return fontSize_; }       // points
    Color3 color() const { return color_; }
    void setColor(Color3 c) { color_ = c; }
    HAlign hAlign() const { return hAlign_; }
    VAlign vAlign() const { return vAlign_; }
    const std::string& fontPath() const { return fontPath_; }   // "" when the font is missing

private:
    void measure();
    std::string text_, fontFile_, fontPath_;
    float fontSize_ = 0;
    Color3 color_{};
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Center;
};

}  // namespace qv
