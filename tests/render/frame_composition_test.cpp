// The frame composition drawn through SceneRenderer: the letterboxed picture in outputs of any
// shape with plain bars, the banner strip at the bottom of the picture, the three transitions
// (with the outgoing scene drawn as it is in each frame), which textures stay held across scene
// changes, and the pictures on show and drawn that the web host releases its images by.
#include <set>

#include "tests/render/drawing_fixture.h"

namespace {

using namespace drawing;

constexpr Rgb kBlack{0, 0, 0}, kBand{40, 60, 110}, kAdvert{70, 95, 150};

struct Output {
    const char* what;
    int w, h;
};
constexpr Output kOutputs[] = {
    {"the design's size", 1024, 768},
    {"a tall window", 500, 800},
    {"a wide window", 1600, 768},
};

qv::ColorLayer* addLayer(qv::Scene& scene, qv::Color4 colour) {
    return scene.addChild(std::make_unique<qv::ColorLayer>(colour, kW, kH));
}

TEST_F(Drawing, ThePictureFillsTheLargestCentredRectangleWithPlainBarsAround) {
    add("quads.png", kW / 2, kH / 2, kW / 16.0f, kH / 16.0f);   // the whole design, four blocks
    add("corner.png", -100, kH / 2, 5, 5);                       // outside the design, to the left
    add("corner.png", kW / 2, kH + 60, 5, 5);                    // and above it
    for (const Output& o : kOutputs) {
        SCOPED_TRACE(o.what);
        useOutput(o.w, o.h);
        draw();
        expectColour(at(10, kH - 10), kRed, "top left");
        expectColour(at(kW - 10, kH - 10), kGreen, "top right");
        expectColour(at(10, 10), kBlue, "bottom left");
        expectColour(at(kW - 10, 10), kWhite, "bottom right");
        const render::PixelRect p = picture();
        EXPECT_NEAR(static_cast<double>(p.w) / p.h, 4.0 / 3.0, 0.01) << "undistorted";
        if (p.x > 0) {
            expectColour(pixel(p.x - 1, o.h / 2), kBlack, "the left bar, where a node outside the design lies", 0);
            expectColour(pixel(p.x + p.w, o.h / 2), kBlack, "the right bar", 0);
        }
        if (p.y > 0) {
            expectColour(pixel(o.w / 2, p.y - 1), kBlack, "the top bar, where a node above the design lies", 0);
            expectColour(pixel(o.w / 2, p.y + p.h), kBlack, "the bottom bar", 0);
        }
    }
}

TEST_F(Drawing, TheBannerStripLiesAtTheBottomOfThePicture) {
    add("quads.png", kW / 2, kH / 2, kW / 16.0f, kH / 16.0f);
    for (const Output& o : kOutputs) {
        SCOPED_TRACE(o.what);
        useOutput(o.w, o.h);
        draw(0.9f);
        const render::PixelRect p = picture();
        const int strip = static_cast<int>(std::lround(p.h * 0.1)), top = p.y + p.h - strip;
        expectColour(pixel(p.x, p.y + p.h - 1), kBand, "the band's bottom-left pixel", 0);
        expectColour(pixel(p.x + p.w - 1, top), kBand, "its top-right pixel", 0);
        expectColour(pixel(p.x + p.w / 2, top + strip / 2), kAdvert, "the advert in its middle", 0);
        expectColour(pixel(p.x, top - 1), kBlue, "the game's picture just above it");
        if (p.y + p.h < o.h) expectColour(pixel(p.x, p.y + p.h), kBlack, "the bar below the picture", 0);
    }
}

TEST_F(Drawing, TransitionsDrawBothScenesInThePicture) {
    struct Probe {
        float x, y;
        Rgb colour;
    };
    struct Case {
        const char* what;
        qv::TransitionKind kind;
        int frames;   // of 60 in the transition's second
        std::vector<Probe> probes;
    };
    const Rgb halfRed{128, 0, 0}, halfBlue{0, 0, 128};
    const Case cases[] = {
        {"fade, a quarter in: the old scene half dark", qv::TransitionKind::Fade, 15, {{512, 384, halfRed}}},
        {"fade, three quarters in: the new scene half dark", qv::TransitionKind::Fade, 45, {{512, 384, halfBlue}}},
        {"radial, a quarter in: the new scene from twelve to three", qv::TransitionKind::RadialCW, 15,
         {{768, 576, kBlue}, {256, 576, kRed}, {256, 192, kRed}, {768, 192, kRed}, {530, 700, kBlue}, {490, 700, kRed}}},
        {"progress-in-out, halfway: both at half size", qv::TransitionKind::ProgressInOut, 30,
         {{512, 384, kBlue}, {700, 500, kBlue}, {100, 100, kBlack}, {900, 700, kBlack}}},
        {"progress-in-out, a quarter in: the old at 3/4, the new at 1/4", qv::TransitionKind::ProgressInOut, 15,
         {{512, 384, kBlue}, {200, 384, kRed}, {50, 384, kBlack}}},
    };
    for (const Output& o : kOutputs) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(o.what) + ", " + c.what);
            useOutput(o.w, o.h);
            auto old = std::make_unique<qv::Scene>();
            qv::ColorLayer* oldLayer = addLayer(*old, {255, 0, 0, 255});
            qv::director().replaceScene(std::move(old));
            qv::director().runFrame();
            auto next = std::make_unique<qv::Scene>();
            addLayer(*next, {0, 0, 255, 255});
            qv::director().replaceScene(std::move(next), {c.kind, 1.0});
            for (int i = 0; i <= c.frames; ++i) qv::director().runFrame();
            ASSERT_NE(qv::director().transition(), nullptr);
            draw();
            for (const Probe& p : c.probes)
                expectColour(at(p.x, p.y), p.colour, ("at " + std::to_string(p.x) + ", " + std::to_string(p.y)).c_str(), 12);
            if (c.kind == qv::TransitionKind::Fade && c.frames < 30) {
                oldLayer->setPosition(-kW / 2, 0);   // the outgoing scene moves while it is shown
                draw();
                expectColour(at(300, 384), halfRed, "the outgoing scene as it is now", 12);
                expectColour(at(700, 384), kBlack, "where it has moved away from", 12);
            }
            qv::director().replaceScene(std::make_unique<qv::Scene>());   // ends the transition
            qv::director().runFrame();
        }
    }
}

TEST_F(Drawing, TexturesStayWhileTheirScenesAreOnShowAndGoAfter) {
    constexpr std::size_t kPicture = 16 * 16 * 4;
    add("quads.png", 200, 200, 1, 1);
    draw();
    add("corner.png", 300, 200, 1, 1);   // after the first frame: not in an atlas
    draw();
    EXPECT_EQ(drawer_->textureBytes(), 2 * kPicture);

    auto next = std::make_unique<qv::Scene>();
    qv::Sprite* photo = next->addChild(qv::Sprite::create("photo.jpg"));
    qv::Sprite* laterHidden = next->addChild(qv::Sprite::create("corner.png"));
    laterHidden->setPosition(600, 200);
    qv::director().replaceScene(std::move(next), {qv::TransitionKind::Fade, 1.0});
    qv::director().runFrame();
    for (int i = 0; i < 45; ++i) qv::director().runFrame();
    draw();   // the second half of the fade: the new scene drawn, the old one still on show
    EXPECT_EQ(drawer_->textureBytes(), 3 * kPicture) << "both scenes' pictures while the transition runs";

    laterHidden->setVisible(false);
    for (int i = 0; i < 20; ++i) qv::director().runFrame();
    ASSERT_EQ(qv::director().transition(), nullptr);
    draw();
    EXPECT_EQ(drawer_->textureBytes(), 2 * kPicture)
        << "the old scene's own picture goes; the new scene's hidden sprite keeps its own";

    drawer_->releaseUndrawnTextures();
    EXPECT_EQ(drawer_->textureBytes(), kPicture) << "low memory: only what the frame drew";
    photo->setPosition(100, 100);
    draw();
    expectColour(at(100, 100), kWhite, "what was drawn is drawn on", 12);
}

TEST_F(Drawing, ThePicturesOnShowAndThoseAFrameDraws) {
    add("quads.png", 200, 200, 1, 1);
    add("corner.png", 300, 200, 1, 1)->setVisible(false);
    auto next = std::make_unique<qv::Scene>();
    next->addChild(qv::Sprite::create("photo.jpg"));
    qv::director().replaceScene(std::move(next), {qv::TransitionKind::Fade, 1.0});
    qv::director().runFrame();
    auto paths = [&](std::initializer_list<const char*> files) {
        std::set<std::string> out;
        for (const char* f : files) out.insert(dir_ + "/" + f);
        return out;
    };
    auto drawn = [] {
        const auto set = render::picturesDrawn({kW, kH});
        return std::set<std::string>(set.begin(), set.end());
    };
    std::set<std::string> onShow;
    for (const auto& [path, picture] : render::picturesOf(render::scenesOnShow())) onShow.insert(path);
    EXPECT_EQ(onShow, paths({"quads.png", "corner.png", "photo.jpg"})) << "both scenes, hidden nodes included";
    EXPECT_EQ(drawn(), paths({"quads.png"})) << "the first half of the fade";
    for (int i = 0; i < 45; ++i) qv::director().runFrame();
    EXPECT_EQ(drawn(), paths({"photo.jpg"})) << "the second half";
}

}  // namespace
