// Baby_setting_panel: five one-item menus stacked at (100, 100); the gear slides the row out
// to the left 140 points a menu; rate us, sound, more games and share bounce when tapped.
#include "frame/baby_setting_panel.h"

#include "base/admob_helper.h"
#include "base/globals.h"

namespace {

enum Tag : int { kGear = kGearTag, kRate = 2, kSound = 3, kMore = 4, kShare = 5 };

constexpr FoldOutLayout kRow{
    .itemCount = 5,
    .stackAt = {100, 100},
    .spacing = 140,
    .tapSound = "Tap.mp3",
    .musicVolumeOn = 0.2f,
};

struct ButtonRow {
    int tag;
    const char* file;   // null: the sound picture for Music
};

constexpr ButtonRow kButtons[] = {   // creation order; the gear, added last, covers the others
    {kRate, "Setting_Rate-Us.png"},
    {kSound, nullptr},
    {kShare, "Share.png"},
    {kMore, "Setting_More.png"},
    {kGear, "Setting_Setting.png"},
};

constexpr float kButtonScale = 1.0f;
constexpr ScaleStep kBounce[] = {{0.5f, 0.3}, {1.2f, 0.3}, {1.0f, 0.2}};   // rate, sound, more
constexpr ScaleStep kSharePulse[] = {{0.5f, 0.2}, {1.0f, 0.2}};

}  // namespace

Baby_setting_panel::Baby_setting_panel()
    : ScreenFrame({.className = "Baby_setting_panel", .form = FrameForm::Panel, .backKey = BackKey::None, .handshake = false}) {
    row_.setLayout(kRow);
}

bool Baby_setting_panel::buildScreen() {
    direction_ = 4;
    auto onTap = [this](qv::MenuItem* sender) { panel_clicked(sender); };
    for (const ButtonRow& b : kButtons)
        row_.addButton(*this, b.tag, b.file ? b.file : row_.soundPicture(), kButtonScale, onTap);
    row_.applySoundAtBuild();
    return true;
}

void Baby_setting_panel::panel_clicked(qv::MenuItem* sender) {
    const int tag = sender->tag();
    row_.press(*this, tag, direction_);
    switch (tag) {
    case kRate:
        pulse(*sender, kBounce, kButtonScale);
        qv::logDebug("RATE US");
        AdmobHelper::rateUs();
        break;
    case kSound:
        pulse(*sender, kBounce, kButtonScale);
        row_.switchSound(*sender);
        break;
    case kMore:
        pulse(*sender, kBounce, kButtonScale);
        qv::logDebug("More_games");
        AdmobHelper::moreGames();
        break;
    case kShare:
        qv::audio().playEffect(kRow.tapSound);
        pulse(*sender, kSharePulse, kButtonScale);
        AdmobHelper::shareApp();
        break;
    default:
        break;
    }
}

void Baby_setting_panel::panel_desable(float) { row_.setEnabled(false); }
void Baby_setting_panel::panel_enable(float) { row_.setEnabled(true); }
