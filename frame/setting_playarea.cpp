// Setting_Playarea: five one-item menus stacked at (55, 710); the gear turns half a turn and
// slides the row out 120 points a menu, the menu button leaves for the level select, the sound
// button switches by volumes, share and more games call the Android side.
#include "frame/setting_playarea.h"

#include "base/admob_helper.h"
#include "base/globals.h"
#include "frame/navigation.h"

namespace {

enum Tag : int { kGear = kGearTag, kMenuButton = 2, kSound = 3, kShare = 4, kMore = 5 };

constexpr FoldOutLayout kRow{
    .itemCount = 5,
    .stackAt = {55, 710},
    .spacing = 120,
    .gearTurn = 180,
    .tapSound = "tap_sound.mp3",
    .musicVolumeOn = 0.5f,
};

struct ButtonRow {
    int tag;
    const char* file;   // null: the sound picture for Music
    float scale;        // times s
};

constexpr ButtonRow kButtons[] = {   // creation order; the gear, added last, covers the others
    {kMenuButton, "Setting_Menu.png", 0.8f},
    {kSound, nullptr, 0.8f},
    {kShare, "Share.png", 0.8f},
    {kMore, "Setting_More.png", 0.8f},
    {kGear, "Setting_Setting.png", 1.0f},
};

constexpr ScaleStep kMenuPulse[] = {{0.9f, 0.2}, {0.8f, 0.2}};
constexpr ScaleStep kSharePulse[] = {{0.9f, 0.2}, {0.8f, 0.2}};
constexpr ScaleStep kMorePulse[] = {{0.9f, 0.3}, {0.8f, 0.3}, {1.0f, 0.2}};   // ends at s, larger than before
constexpr double kLeaveAfter = 0.5;        // seconds from the menu button's tap
constexpr double kRadialSeconds = 1.0;

// The button scale s: the mean of the window's x and y ratios.
float buttonScale() {
    const qv::Vec2 r = windowRatios();
    return (r.x + r.y) / 2;
}

}  // namespace

Setting_Playarea::Setting_Playarea()
    : ScreenFrame({.className = "Setting_Playarea", .form = FrameForm::Panel, .backKey = BackKey::None, .handshake = false}) {
    row_.setLayout(kRow);
}

// With sound off the volumes drop before the sound item is made; with sound on they are set
// (and the music resumed) after it.
bool Setting_Playarea::buildScreen() {
    direction_ = 3;
    const float s = buttonScale();
    auto onTap = [this](qv::MenuItem* sender) { panel_clicked(sender); };
    for (const ButtonRow& b : kButtons) {
        if (b.tag == kSound && !Music) row_.applySoundAtBuild();
        row_.addButton(*this, b.tag, b.file ? b.file : row_.soundPicture(), b.scale * s, onTap);
        if (b.tag == kSound && Music) row_.applySoundAtBuild();
    }
    return true;
}

void Setting_Playarea::panel_clicked(qv::MenuItem* sender) {
    const int tag = sender->tag();
    row_.press(*this, tag, direction_);
    const float s = buttonScale();
    switch (tag) {
    case kMenuButton:
        qv::audio().stopAllEffects();
        pulse(*sender, kMenuPulse, s);
        after(kLeaveAfter, "goto_levelScreen", &Setting_Playarea::goto_levelScreen);
        break;
    case kSound:
        row_.switchSound(*sender);
        break;
    case kShare:
        pulse(*sender, kSharePulse, s);
        AdmobHelper::shareApp();
        break;
    case kMore:
        pulse(*sender, kMorePulse, s);
        qv::logDebug("More_games");
        AdmobHelper::moreGames();
        break;
    default:
        break;
    }
}

void Setting_Playarea::panel_desable(float) { row_.setEnabled(false); }
void Setting_Playarea::panel_enable(float) { row_.setEnabled(true); }

void Setting_Playarea::goto_levelScreen(float) {
    qv::director().replaceScene(nav::levelSelectScene(), {qv::TransitionKind::RadialCW, kRadialSeconds});
}
