// Mainscreen: the picture table with its set-up kinds (swell, sway, breathe, crab walk,
// pop-in), the settings panel at (840, -30), and the play and video buttons.
// Build order: effects resumed, panel, moremethod timer, pictures; the frame adds the
// listeners before and the scale handshake after.
#include "menus/mainscreen.h"

#include "base/admob_helper.h"
#include "base/globals.h"
#include "frame/baby_setting_panel.h"
#include "frame/navigation.h"
#include "frame/sprite_table.h"

namespace {

enum class Setup {
    Plain,
    Swell,     // sea: wide, and forever scale-to 1.7 then 1.9 (times the x ratio), 5 s each
    Sway,      // forever rotate-to `angle`, then -`angle`, `seconds` each
    Breathe,   // tree: forever scale-to 0.95 then 1.0, 3 s each
    CrabWalk,  // forever [delay] up its lane to y 220 in 5 s, hide, back to y -100, show; with frames
    PopIn,     // from scale 0, after `delay` scale-to 1.1 then 0.9 once; swaying from the start
    Small,     // video button: 0.8 of the ratios
};

enum class Button { None, Play, Video };   // the pictures the touch handler tests

struct PictureRow {
    const char* file;
    qv::Vec2 at;                        // design points, scaled by the ratios
    Setup setup = Setup::Plain;
    qv::Vec2 anchor{0.5f, 0.5f};
    float angle = 0;                    // degrees
    double seconds = 0;                 // each half of a sway
    double delay = 0;                   // PopIn: before it pops; CrabWalk: before every walk
    Button button = Button::None;
};

// Drawing order, all at z-order 0.
constexpr PictureRow kPictures[Mainscreen::kPictureCount] = {
    {.file = "main-scrn_BG1.png", .at = {512, 384}},
    {.file = "main-scrn_sea-2.png", .at = {512, 384}, .setup = Setup::Swell},
    {.file = "main-scrn_BG2.png", .at = {512, 384}},
    {.file = "main-scrn_tube.png", .at = {207, 428}},
    {.file = "main-scrn_wave1.png", .at = {96, 318}},
    {.file = "main-scrn_wave2.png", .at = {340, 342}},
    {.file = "main-scrn_wave3.png", .at = {508, 314}},
    {.file = "main-scrn_char1.png", .at = {109, 332}},
    {.file = "main-scrn_char2.png", .at = {314, 329}},
    {.file = "main-scrn_char3.png", .at = {506, 338}},
    {.file = "main-scrn_tent.png", .at = {108, 120}},
    {.file = "main-scrn_tent-sticker.png", .at = {62, 19}},
    {.file = "main-scrn_castke.png", .at = {375, 120}},
    {.file = "main-scrn_dolphin-shadow.png", .at = {1003, 425}},
    {.file = "main-scrn_dolphin.png", .at = {984, 442}},
    {.file = "main-scrn_sea-objects.png", .at = {612, 389}},
    {.file = "main-scrn_tree-8.png", .at = {940, 179}},
    {.file = "main-scrn_tree-1.png", .at = {885, 340}, .setup = Setup::Sway, .anchor = {1, 0}, .angle = -2, .seconds = 2},
    {.file = "main-scrn_tree-2.png", .at = {865, 331}, .anchor = {0, 0}},
    {.file = "main-scrn_tree-3.png", .at = {864, 360}, .setup = Setup::Sway, .anchor = {0, 1}, .angle = -2, .seconds = 2},
    {.file = "main-scrn_tree-4.png", .at = {870, 346}, .anchor = {0.3f, 0}},
    {.file = "main-scrn_tree-5.png", .at = {870, 348}, .anchor = {1, 0.8f}},
    {.file = "main-scrn_tree-6.png", .at = {870, 354}, .setup = Setup::Breathe, .anchor = {1, 0}},
    {.file = "main-scrn_board.png", .at = {919, 121}},
    {.file = "crab-1.png", .at = {500, -100}, .setup = Setup::CrabWalk},
    {.file = "crab-1.png", .at = {800, -100}, .setup = Setup::CrabWalk, .delay = 2},
    {.file = "tital.png", .at = {506, 655}, .setup = Setup::PopIn, .angle = -3, .seconds = 2, .delay = 1},
    {.file = "Play_Button.png", .at = {625, 265}, .setup = Setup::PopIn, .angle = -30, .seconds = 0.5, .delay = 1.5,
     .button = Button::Play},
    {.file = "Video_btn.png", .at = {970, 715}, .setup = Setup::Small, .button = Button::Video},
};

constexpr qv::Vec2 kPanelAt{840, -30};   // not scaled by the ratios
constexpr int kPanelZ = 100;
constexpr double kMoreGamesAfter = 0.5;  // seconds
constexpr double kVideoHold = 0.8;       // seconds without input after the video button
constexpr float kCrabTop = 220, kCrabBottom = -100;

qv::ActionPtr swaying(float angle, double seconds) {
    return qv::act::repeatForever(
        qv::act::sequence(qv::act::rotateTo(seconds, angle), qv::act::rotateTo(seconds, -angle)));
}

qv::ActionPtr breathing(float low, float high, double seconds) {
    return qv::act::repeatForever(qv::act::sequence(qv::act::scaleTo(seconds, low), qv::act::scaleTo(seconds, high)));
}

}  // namespace

Mainscreen::Mainscreen()
    : ScreenFrame({
          .className = "Mainscreen",
          .form = FrameForm::Window,
          .backKey = BackKey::ExitDialog,
      }) {}

Mainscreen::~Mainscreen() {
    if (panel_ && babay_setting_panel == panel_) babay_setting_panel = nullptr;
}

bool Mainscreen::buildScreen() {
    qv::audio().resumeAllEffects();

    auto panel = Baby_setting_panel::create();
    panel_ = panel.get();
    babay_setting_panel = panel_;
    if (panel) {
        panel->setPosition(kPanelAt);
        addChild(std::move(panel), kPanelZ);
    }
    after(kMoreGamesAfter, "moremethod", &Mainscreen::moremethod);

    for (int i = 0; i < kPictureCount; ++i) {
        const PictureRow& r = kPictures[i];
        qv::Sprite* s = addChild(qv::Sprite::create(r.file), 0);
        s->setPosition(r.at.x * xRatio_, r.at.y * yRatio_);
        s->setScale(xRatio_, yRatio_);
        s->setAnchorPoint(r.anchor);
        setUp(i, s);
        pictures_[i] = s;
        if (r.button == Button::Play) playButton_ = s;
        if (r.button == Button::Video) videoButton_ = s;
    }
    return true;
}

void Mainscreen::setUp(int row, qv::Sprite* s) {
    const PictureRow& r = kPictures[row];
    switch (r.setup) {
    case Setup::Plain:
        break;
    case Setup::Swell:
        s->setScale(2 * xRatio_, yRatio_);
        s->runAction(breathing(1.7f * xRatio_, 1.9f * xRatio_, 5));   // a scale-to sets both axes
        break;
    case Setup::Sway:
        s->runAction(swaying(r.angle, r.seconds));
        break;
    case Setup::Breathe:
        s->runAction(breathing(0.95f, 1.0f, 3));
        break;
    case Setup::CrabWalk: {
        std::vector<qv::ActionPtr> walk;
        if (r.delay != 0) walk.push_back(qv::act::delay(r.delay));   // waits at the bottom before every walk
        walk.push_back(qv::act::moveTo(5, {r.at.x * xRatio_, kCrabTop * yRatio_}));
        walk.push_back(qv::act::hide());
        walk.push_back(qv::act::moveTo(0.1, {r.at.x * xRatio_, kCrabBottom * yRatio_}));
        walk.push_back(qv::act::show());
        s->runAction(qv::act::repeatForever(qv::act::sequence(std::move(walk))));
        s->runAction(qv::act::repeatForever(qv::act::animate(table::numberedFiles("crab-%d.png", 1, 8), 0.1)));
        break;
    }
    case Setup::PopIn:
        s->setScale(0);   // a tap where it will appear hits nothing until it pops
        s->runAction(qv::act::sequence(qv::act::delay(r.delay), qv::act::scaleTo(0.5, 1.1f), qv::act::scaleTo(0.5, 0.9f)));
        s->runAction(swaying(r.angle, r.seconds));
        break;
    case Setup::Small:
        s->setScale(0.8f * xRatio_, 0.8f * yRatio_);
        break;
    }
}

void Mainscreen::moremethod(float) { AdmobHelper::moreGames(); }

// Both buttons are tested on their own: a tap on both (they never overlap) would do both.
bool Mainscreen::touchBegan(qv::Vec2 p) {
    if (table::hits(playButton_, p)) {
        qv::audio().playEffect("tap_sound.mp3");
        qv::director().replaceScene(nav::levelSelectScene());
    }
    if (table::hits(videoButton_, p)) {
        qv::audio().playEffect("select.mp3");
        AdmobHelper::showVideo();
        qv::dispatcher().setEnabled(false);   // nothing reaches any screen or panel until TouchOn
        after(kVideoHold, "TouchOn", &ScreenFrame::TouchOn);
    }
    return true;
}
