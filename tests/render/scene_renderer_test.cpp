// SceneRenderer on SDL's software renderer: pictures land where their nodes are, the right way
// up, mirrored and turned as the node is, only the kept rectangle of a texture-only swap shows,
// and opaque pictures and colour layers still fade with opacity. Unrotated nodes are blitted and
// rotated ones drawn as triangles: both must agree on orientation.
#include "tests/render/drawing_fixture.h"

namespace {

using namespace drawing;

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
    for (const bool packed : {false, true}) {
        if (packed) {   // a second small picture on the screen: both go into one atlas at its first frame
            add("corner.png", 700, 400, 1, 1)->setVisible(false);
            useOutput(kW, kH);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (packed ? ", from an atlas" : ", from its own texture"));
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
    constexpr std::size_t kPicture = 16 * 16 * 4, kAtlas = (16 + 2 + 16) * 16 * 4;   // two side by side
    qv::Sprite* first = add("quads.png", 100, 100, 1, 1);
    qv::Sprite* second = add("quads.png", 200, 100, 1, 1);
    qv::Sprite* corner = add("corner.png", 300, 100, 1, 1);
    draw();
    EXPECT_EQ(drawer_->lastFrameStats().drawCalls, 3);
    EXPECT_EQ(drawer_->lastFrameStats().textureSwitches, 1) << "the screen's small pictures share one atlas";
    EXPECT_EQ(drawer_->textureBytes(), kAtlas);

    qv::Sprite* photo = add("photo.jpg", 400, 100, 1, 1);   // after the screen's first frame: a texture of its own
    draw();
    EXPECT_EQ(drawer_->lastFrameStats().textureSwitches, 2);
    EXPECT_EQ(drawer_->textureBytes(), kAtlas + kPicture);

    photo->setVisible(false);
    draw();
    drawer_->releaseUndrawnTextures();
    EXPECT_EQ(drawer_->textureBytes(), kAtlas) << "only what the frame drew stays";
    for (qv::Sprite* s : {first, second, corner}) s->setVisible(false);
    photo->setVisible(true);
    draw();
    drawer_->releaseUndrawnTextures();
    EXPECT_EQ(drawer_->textureBytes(), kPicture) << "an atlas goes when none of its pictures is drawn";

    corner->setVisible(true);
    draw();
    EXPECT_EQ(drawer_->textureBytes(), 2 * kPicture) << "a released picture is made again when drawn";
    expectColour(at(296, 104), kRed, "and shows");
    expectColour(at(400, 100), kWhite, "what was drawn is drawn on after the release");
}

}  // namespace
