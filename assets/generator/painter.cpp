// Painter: pixels of the placeholder pictures and their PNG / JPEG encoding.
// The shape is a rounded rectangle filling the picture with a soft edge and a light top, so that
// a picture's bounding box is visible on screen. Holds the one copy of the image writer and of
// the TrueType decoder in the generator.

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include "painter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace qvassets {

//----------------------------------------------------------------------------------
// Module Internal Functions Definition
//----------------------------------------------------------------------------------
namespace {

unsigned char byteOf(float v) { return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Signed distance from a rounded rectangle centred at the origin (negative inside).
float roundedBoxDistance(float x, float y, float halfW, float halfH, float radius) {
    const float qx = std::fabs(x) - (halfW - radius), qy = std::fabs(y) - (halfH - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

constexpr float kLargestPixels = 40;     // text height of one line, pixels
constexpr float kSmallestPixels = 6;

float unitWidth(const stbtt_fontinfo& font, std::string_view text) {   // font units
    float w = 0;
    for (unsigned char c : text) {
        int adv = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&font, c, &adv, &lsb);
        w += static_cast<float>(adv);
    }
    return w;
}

// The largest text height at which every line fits the picture with a margin.
float pixelSizeFor(const stbtt_fontinfo& font, const std::vector<std::string_view>& lines, int width, int height) {
    float widest = 0;
    for (std::string_view l : lines) widest = std::max(widest, unitWidth(font, l));
    const float perPixel = stbtt_ScaleForPixelHeight(&font, 1);   // font units -> pixels at 1 px
    float pixels = std::min(kLargestPixels, height * 0.8f / (1.2f * lines.size()));
    if (widest * perPixel * pixels > width * 0.92f) pixels = width * 0.92f / (widest * perPixel);
    return pixels;
}

// A long name on a narrow picture reads better over two or three lines, broken after '-', '_'
// or ' '. Tries every split into one to three lines and keeps the one with the largest text.
std::vector<std::string_view> bestLayout(const stbtt_fontinfo& font, std::string_view text, int width, int height) {
    std::vector<size_t> breaks;   // positions just after a separator
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '-' || text[i] == '_' || text[i] == ' ') breaks.push_back(i + 1);
    std::vector<std::string_view> best = {text};
    float bestPixels = pixelSizeFor(font, best, width, height);
    auto consider = [&](std::vector<std::string_view> lines) {
        const float px = pixelSizeFor(font, lines, width, height);
        if (px > bestPixels * 1.05f) {   // only when clearly larger: one line reads best
            bestPixels = px;
            best = std::move(lines);
        }
    };
    for (size_t i = 0; i < breaks.size(); ++i) {
        consider({text.substr(0, breaks[i]), text.substr(breaks[i])});
        for (size_t j = i + 1; j < breaks.size(); ++j)
            consider({text.substr(0, breaks[i]), text.substr(breaks[i], breaks[j] - breaks[i]), text.substr(breaks[j])});
    }
    return best;
}

void drawLine(const stbtt_fontinfo& font, std::vector<unsigned char>& rgba, int width, int height,
              std::string_view text, float scale, int baseline) {
    float penX = (width - unitWidth(font, text) * scale) / 2;
    std::vector<unsigned char> glyph;
    for (unsigned char c : text) {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        const float shift = penX - std::floor(penX);
        stbtt_GetCodepointBitmapBoxSubpixel(&font, c, scale, scale, shift, 0, &x0, &y0, &x1, &y1);
        const int gw = x1 - x0, gh = y1 - y0;
        if (gw > 0 && gh > 0) {
            glyph.assign(static_cast<size_t>(gw) * gh, 0);
            stbtt_MakeCodepointBitmapSubpixel(&font, glyph.data(), gw, gh, gw, scale, scale, shift, 0, c);
            for (int gy = 0; gy < gh; ++gy)
                for (int gx = 0; gx < gw; ++gx) {
                    const int px = static_cast<int>(std::floor(penX)) + x0 + gx, py = baseline + y0 + gy;
                    if (px < 0 || py < 0 || px >= width || py >= height) continue;
                    const float a = glyph[static_cast<size_t>(gy) * gw + gx] / 255.0f;
                    unsigned char* p = &rgba[(static_cast<size_t>(py) * width + px) * 4];
                    for (int k = 0; k < 3; ++k) p[k] = static_cast<unsigned char>(p[k] * (1 - a) + 25 * a);
                    p[3] = std::max(p[3], byteOf(a));   // text shows on the transparent margin too
                }
        }
        int adv = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&font, c, &adv, &lsb);
        penX += adv * scale;
    }
}

}  // namespace

//----------------------------------------------------------------------------------
// Module Functions Definition
//----------------------------------------------------------------------------------
bool NameFont::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !bytes_.empty() && stbtt_InitFont(&info_, bytes_.data(), stbtt_GetFontOffsetForIndex(bytes_.data(), 0));
}

void NameFont::writeCentred(std::vector<unsigned char>& rgba, int width, int height, std::string_view text) const {
    const std::vector<std::string_view> lines = bestLayout(info_, text, width, height);
    const float pixels = pixelSizeFor(info_, lines, width, height);
    if (pixels < kSmallestPixels) return;   // too small to read: the colour alone tells pictures apart
    const float scale = stbtt_ScaleForPixelHeight(&info_, pixels);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_, &ascent, &descent, &gap);
    const float lineHeight = (ascent - descent) * scale;
    const float top = (height - lineHeight * lines.size()) / 2;
    for (size_t i = 0; i < lines.size(); ++i)
        drawLine(info_, rgba, width, height, lines[i], scale, static_cast<int>(top + i * lineHeight + ascent * scale));
}

bool writePicture(const std::string& path, std::string_view name, int width, int height, const NameFont& font) {
    const Rgb base = colourOf(name);
    const bool jpeg = name.ends_with(".jpg") || name.ends_with(".jpeg") || name.ends_with(".JPG") || name.ends_with(".JPEG");
    const float halfW = width / 2.0f, halfH = height / 2.0f;
    const float side = static_cast<float>(std::min(width, height));
    // Corners and edge stay small on large pictures, so a background fills the screen.
    const float radius = std::min(side * 0.22f, 28.0f), soft = std::clamp(side * 0.06f, 1.0f, 8.0f);

    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const float light = 1.12f - 0.3f * y / std::max(1, height - 1);   // lighter at the top
        for (int x = 0; x < width; ++x) {
            const float d = roundedBoxDistance(x + 0.5f - halfW, y + 0.5f - halfH, halfW, halfH, radius);
            const float inside = std::clamp(-d / soft, 0.0f, 1.0f);
            unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            // A JPEG has no transparency: its outside is a paler tint of the same colour.
            const float shade = jpeg ? 0.75f + 0.25f * inside : 1.0f;
            p[0] = byteOf(base.r * light * shade + (jpeg ? 1 - inside : 0) * 0.2f);
            p[1] = byteOf(base.g * light * shade + (jpeg ? 1 - inside : 0) * 0.2f);
            p[2] = byteOf(base.b * light * shade + (jpeg ? 1 - inside : 0) * 0.2f);
            p[3] = jpeg ? 255 : byteOf(inside);
        }
    }
    font.writeCentred(rgba, width, height, name);

    if (!jpeg) return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i)
        std::copy_n(&rgba[i * 4], 3, &rgb[i * 3]);
    return stbi_write_jpg(path.c_str(), width, height, 3, rgb.data(), 85) != 0;
}

}  // namespace qvassets
