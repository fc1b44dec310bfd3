// SceneRenderer on SDL's software renderer: pictures land where their nodes are, the right way
// up, mirrored and turned as the node is, only the kept rectangle of a texture-only swap shows,
// and opaque pictures and colour layers still fade with opacity. Unrotated nodes are blitted and
// rotated ones drawn as triangles: both must agree on orientation.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "render/scene_renderer.h"

namespace {

constexpr int kW = 1024, kH = 768;

struct Rgb {
    int r = 0, g = 0, b = 0;
};
constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

// A picture of 2 x 2 blocks of `block` pixels: top-left, top-right, bottom-left, bottom-right.
void writePicture(const std::string& path, int block, Rgb tl, Rgb tr, Rgb bl, Rgb br, bool jpeg = false) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2 * block, 2 * block, 32, SDL_PIXELFORMAT_ARGB8888);
    auto fill = [&](int x, int y, Rgb c) {
        const SDL_Rect r{x * block, y * block, block, block};
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g),
                                        static_cast<Uint8>(c.b), 255));
    };
    fill(0, 0, tl);
    fill(1, 0, tr);
    fill(0, 1, bl);
    fill(1, 1, br);
    if (jpeg) {
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
        IMG_SaveJPG(rgb, path.c_str(), 100);
        SDL_FreeSurface(rgb);
    } else {
        IMG_SavePNG(s, path.c_str());
    }
    SDL_FreeSurface(s);
}

class Drawing : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quenvale-render-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        writePicture(dir_ + "/quads.png", 8, kRed, kGreen, kBlue, kWhite);
        writePicture(dir_ + "/corner.png", 8, kRed, kBlue, kBlue, kBlue);   // 16 x 16, red top-left
        writePicture(dir_ + "/photo.jpg", 8, kWhite, kWhite, kWhite, kWhite, true);
        qv::resetEngine();
        qv::assets::setRoot(dir_);
        qv::director().setDesignResolution({kW, kH}, qv::ResolutionPolicy::ExactFit);
        auto scene = std::make_unique<qv::Scene>();
        scene_ = scene.get();
        qv::director().runWithScene(std::move(scene));
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        drawer_ = std::make_unique<render::SceneRenderer>(renderer_);
    }
    void TearDown() override {
        drawer_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        qv::resetEngine();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // A sprite of `file` centred at (x, y) in design points, scaled by (sx, sy), turned clockwise.
    qv::Sprite* add(const char* file, float x, float y, float sx, float sy, float degrees = 0) {
        qv::Sprite* s = scene_->addChild(qv::Sprite::create(file));
        s->setPosition(x, y);
        s->setScale(sx, sy);
        s->setRotation(degrees);
        return s;
    }
    void draw() {
        drawer_->drawFrame();
        SDL_RenderPresent(renderer_);
    }
    // The colour at design point (x, y) (origin bottom left).
    Rgb at(float x, float y) const {
        const int px = static_cast<int>(x), py = kH - 1 - static_cast<int>(y);
        const Uint32 v = static_cast<const Uint32*>(surface_->pixels)[py * (surface_->pitch / 4) + px];
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(v, surface_->format, &r, &g, &b);
        return {r, g, b};
    }

    std::string dir_;
    qv::Scene* scene_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<render::SceneRenderer> drawer_;
};

void expectColour(Rgb got, Rgb want, const char* where, int tolerance = 8) {
    EXPECT_NEAR(got.r, want.r, tolerance) << where;
    EXPECT_NEAR(got.g, want.g, tolerance) << where;
    EXPECT_NEAR(got.b, want.b, tolerance) << where;
}

TEST_F(Drawing, PicturesKeepTheirOrientationMirroredAndTurned) {
    struct Case {
        const char* what;
        float sx, sy, degrees;
        Rgb topLeft, topRight, bottomLeft, bottomRight;   // as seen on screen
    };
    const Case cases[] = {
        {"as it is", 5, 5, 0, kRed, kGreen, kBlue, kWhite},
        {"mirrored left to right", -5, 5, 0, kGreen, kRed, kWhite, kBlue},
        {"upside down", 5, -5, 0, kBlue, kWhite, kRed, kGreen},
        {"turned a quarter clockwise", 5, 5, 90, kBlue, kRed, kWhite, kGreen},
        {"turned 60 degrees clockwise", 5, 5, 60, kBlue, kRed, kWhite, kGreen},
        {"turned a quarter anticlockwise", 5, 5, -90, kGreen, kWhite, kRed, kBlue},
        {"mirrored, then turned a quarter clockwise", -5, 5, 90, kWhite, kGreen, kBlue, kRed},
        {"turned half round", 5, 5, 180, kWhite, kBlue, kGreen, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qv::Sprite* s = add("quads.png", 300, 400, c.sx, c.sy, c.degrees);   // 80 x 80 on screen
        draw();
        expectColour(at(280, 420), c.topLeft, "top left");
        expectColour(at(320, 420), c.topRight, "top right");
        expectColour(at(280, 380), c.bottomLeft, "bottom left");
        expectColour(at(320, 380), c.bottomRight, "bottom right");
        expectColour(at(300, 450), {}, "outside: the black of the clear");
        s->removeFromParent();
        qv::director().runFrame();
    }
}

TEST_F(Drawing, ATextureOnlySwapShowsOnlyTheBuiltRectangleOfTheNewPicture) {
    qv::Sprite* s = add("quads.png", 300, 400, 5, 5);   // built 16 x 16 -> 80 x 80
    s->setPictureKeepRect("corner.png");                // the same size: all of it
    draw();
    expectColour(at(280, 420), kRed, "top left");
    expectColour(at(320, 380), kBlue, "bottom right");

    qv::Sprite* small = add("quads.png", 600, 400, 5, 5);
    small->setContentSize({8, 8});                      // a rectangle of a quarter of the picture
    small->setPictureKeepRect("corner.png");
    draw();
    expectColour(at(590, 410), kRed, "the kept top-left block, top left");
    expectColour(at(610, 390), kRed, "the kept top-left block, bottom right");
}

TEST_F(Drawing, OpaquePicturesAndColourLayersFadeWithOpacity) {
    qv::Sprite* photo = add("photo.jpg", 300, 400, 5, 5);
    photo->setOpacity(128);
    qv::Sprite* turned = add("photo.jpg", 600, 400, 5, 5, 30);
    turned->setOpacity(128);
    auto* layer = scene_->addChild(std::make_unique<qv::ColorLayer>(qv::Color4{0, 0, 255, 128}, 100, 100));
    layer->setPosition(800, 100);
    draw();
    expectColour(at(300, 400), {128, 128, 128}, "a JPEG at half opacity over black", 12);
    expectColour(at(600, 400), {128, 128, 128}, "turned, at half opacity", 12);
    expectColour(at(850, 150), {0, 0, 128}, "colour layer at half opacity", 12);

    photo->setOpacity(255);
    draw();
    expectColour(at(300, 400), kWhite, "the same JPEG opaque", 12);
}

TEST_F(Drawing, CountsDrawsAndTextureSwitchesAndReleasesWhatTheFrameDoesNotDraw) {
    add("quads.png", 100, 100, 1, 1);
    add("quads.png", 200, 100, 1, 1);
    qv::Sprite* corner = add("corner.png", 300, 100, 1, 1);
    draw();
    EXPECT_EQ(drawer_->lastFrameStats().drawCalls, 3);
    EXPECT_EQ(drawer_->lastFrameStats().textureSwitches, 2) << "the second quads.png draws with the same texture";
    constexpr std::size_t kPicture = 16 * 16 * 4;
    EXPECT_EQ(drawer_->textureBytes(), 2 * kPicture);

    corner->setVisible(false);
    draw();
    drawer_->releaseUndrawnTextures();
    EXPECT_EQ(drawer_->textureBytes(), kPicture) << "only the drawn picture stays";
    draw();
    expectColour(at(96, 96), kBlue, "what was drawn is drawn on after the release");

    corner->setVisible(true);
    draw();
    EXPECT_EQ(drawer_->textureBytes(), 2 * kPicture) << "a released picture is made again when drawn";
    expectColour(at(296, 104), kRed, "and shows");
}

}  // namespace
