// FoldOut: what the two settings panels share. A row of one-item menus stacked on one point,
// slid out along a direction by the gear and back again, the one-second lock of every button after
// a press, the tap sound, the sound switch by volumes, and scale pulses. Each panel hands it a
// FoldOutLayout with its own numbers and keeps for itself what its buttons do.
// Trap: moves are relative (move-by), so a gear press mid-slide starts from where the menus are.
#pragma once

#include <span>

#include "engine/engine.h"

inline constexpr int kGearTag = 1;   // the gear is tag 1 and menu 1 in both panels

struct FoldOutLayout {
    int itemCount = 5;                 // menus taking part in the fold-out, the gear included
    qv::Vec2 stackAt{};                // design points, times the x and y ratios
    float spacing = 0;                 // points between neighbouring menus once open
    double firstMove = 0.5;            // seconds of menu 1's move; each later one takes moveStep more
    double moveStep = 0.2;             // seconds
    float gearTurn = 0;                // degrees per press, + on opening (0: the gear does not turn)
    double gearTurnTime = 0.5;         // seconds
    double lockTime = 1.0;             // seconds without any button, from the latest press
    int menuZ = 100;
    const char* tapSound = "";         // played on every press (and once more on sound on)
    float musicVolumeOn = 1.0f;        // background music volume while sound is on
};

struct ScaleStep {
    float scale;                       // times the button's base scale
    double seconds;
};

class FoldOut {
public:
    // Builds one menu holding one item (the same picture for normal and selected) at the stacking
    // point, on `panel` at the layout's z-order; menu `tag` holds the item with that tag.
    qv::MenuItem* addButton(qv::Node& panel, int tag, const char* file, float scale, qv::MenuItem::Callback onTap);
    void setLayout(const FoldOutLayout& layout) { layout_ = &layout; }

    qv::MenuItem* item(int tag) const { return valid(tag) ? items_[tag] : nullptr; }
    qv::Menu* menu(int i) const { return valid(i) ? menus_[i] : nullptr; }
    bool isOpen() const { return open_; }

    // The start of every press: every button locked for lockTime, the tap sound, and on the gear
    // the row folds out or back along `direction` (1 down, 2 up, 3 right, 4 left).
    void press(qv::Node& panel, int tag, int direction);
    void setEnabled(bool on);          // menus 1 to the item count

    // Sound by volumes alone; the music keeps playing silently.
    const char* soundPicture() const;  // the picture for the current Music
    void applySoundAtBuild() const;
    void switchSound(qv::MenuItem& soundItem) const;

private:
    static bool valid(int i) { return i >= 1 && i <= kMaxItems; }
    void lock(qv::Node& panel);
    void toggle(int direction);

    static constexpr int kMaxItems = 5;
    const FoldOutLayout* layout_ = nullptr;
    bool open_ = false;
    qv::MenuItem* items_[kMaxItems + 1] = {};   // by tag 1..5
    qv::Menu* menus_[kMaxItems + 1] = {};       // menu i holds the item with tag i
};

// Runs the steps on `node` as one sequence of scale-tos, each to step.scale x base.
void pulse(qv::Node& node, std::span<const ScaleStep> steps, float base);

// The x and y ratios of the window to the design space, read from the engine now.
qv::Vec2 windowRatios();
