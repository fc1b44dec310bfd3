// Letterbox geometry: the picture's rectangle for outputs of every shape, and output pixels
// mapped into it (or nowhere, over a bar).
#include "render/letterbox.h"

#include <gtest/gtest.h>

namespace {

TEST(Letterbox, TheLargestCentredRectangleOfTheDesignsAspect) {
    struct Case {
        const char* what;
        int w, h;
        render::PixelRect want;
    };
    const Case cases[] = {
        {"the design's own size", 1024, 768, {0, 0, 1024, 768}},
        {"the same aspect, larger", 1600, 1200, {0, 0, 1600, 1200}},
        {"wide: bars left and right", 1920, 1080, {240, 0, 1440, 1080}},
        {"tall: bars above and below", 500, 800, {0, 212, 500, 375}},
        {"a phone held upright", 1080, 2340, {0, 765, 1080, 810}},
        {"an odd pixel goes to the right bar", 1025, 768, {0, 0, 1024, 768}},
        {"a sliver", 3, 1000, {0, 499, 3, 2}},
        {"no output", 0, 768, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(render::letterbox(c.w, c.h), c.want) << c.what;
}

TEST(Letterbox, OutputPixelsMapIntoThePictureOrNowhere) {
    const render::PixelRect picture = render::letterbox(1920, 1080);   // x 240..1679
    struct Case {
        const char* what;
        float x, y;
        bool inside;
        qv::Vec2 point, clamped;
    };
    const Case cases[] = {
        {"the picture's top-left pixel", 240, 0, true, {0, 0}, {0, 0}},
        {"its centre", 960, 540, true, {720, 540}, {720, 540}},
        {"its last pixel", 1679.5f, 1079.5f, true, {1439.5f, 1079.5f}, {1439, 1079}},
        {"the left bar", 239, 500, false, {}, {0, 500}},
        {"the right bar", 1680, 10, false, {}, {1439, 10}},
        {"above the output", 700, -3, false, {}, {460, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto p = render::framePoint(picture, c.x, c.y);
        ASSERT_EQ(p.has_value(), c.inside);
        if (p) {
            EXPECT_EQ(*p, c.point);
        }
        EXPECT_EQ(render::framePointClamped(picture, c.x, c.y), c.clamped);
    }
}

}  // namespace
