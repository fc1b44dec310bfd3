// camping_dinner: level 8. Lay seven sticks on the fire place, light them, spear, roast and serve
// four potatoes to the family; the panel opens by itself after the fourth.
// Most moves are judged by contact while the finger moves; only the wood is judged on release.
#pragma once

#include "frame/screen_frame.h"

class camping_dinner final : public ScreenFrame {
public:
    camping_dinner();
    static std::unique_ptr<camping_dinner> create() { return createScreen<camping_dinner>(); }
    static std::unique_ptr<qv::Scene> createScene() { return createSceneWith<camping_dinner>(); }

    void hint_view(float dt);   // the hint hand's drag hint for hint_step
    void burning(float dt);     // roasts the potato on the stick

protected:
    bool buildScreen() override;
    bool touchBegan(qv::Vec2 point) override;
    void touchMoved(qv::Vec2 point) override;
    void touchEnded(qv::Vec2 point) override;

private:
    qv::Sprite* row(int n) const { return sprites_[n]; }   // by build-table row, 1..49
    qv::Sprite* tool(int i) const;                         // tool buttons 1..4
    qv::Sprite* rawPotato(int i) const;                    // 1..4
    qv::Sprite* wood(int i) const;                         // wood sticks 1..7
    qv::Sprite* served(int i) const;                       // served potatoes 1..4
    bool hit(const qv::Sprite* s) const;                   // the touch point in its box
    void stopHint();
    void lightFire();
    void layStick(int i);
    void movePotatoStick(qv::Vec2 point);                  // the stick to the finger, the probe at its tip
    void serveAt(int i);
    void endDinner();

    qv::Sprite* sprites_[50] = {};
    int drag_state = 0;         // 0 nothing, 1 wood, 2 lighter, 3 empty stick, 4 raw potato, 5 roasted potato
    int hint_step = 0;          // 1 at build
    int stick_index = 0;        // the wood stick taken by the latest touch
    int served_count = 0;       // potatoes served, 0..4
};
