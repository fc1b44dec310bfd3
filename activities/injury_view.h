// Injury_view: level 4, first aid. Seven tasks in a fixed order (medicine, two objects out of the
// wounds, cream, injection, X-ray, bandage, cast), a hint hand for the next gesture, and a task
// list that slides in after each of the first five tasks to tick it.
// injury_view.cpp builds the scene and runs its timed operations; injury_treatment.cpp holds
// the touch handlers that carry out the treatment.
#pragma once

#include "frame/celebration.h"
#include "frame/screen_frame.h"

class Injury_view final : public ScreenFrame {
public:
    Injury_view();
    static std::unique_ptr<Injury_view> create() { return createScreen<Injury_view>(); }
    static std::unique_ptr<qv::Scene> createScene() { return createSceneWith<Injury_view>(); }

    void hint_view(float dt);        // the hint for hint_step
    void list_view(float dt);        // the task list slides in; touch off
    void list_view_close(float dt);  // ... and out again
    void sing_move(float dt);        // ticks the task of list_step and arms the next tool
    void x_ray_view(float dt);       // the X-ray comes down
    void particle_view(float dt);    // the celebration at the celebration point
    void plaster_opacity(float dt);  // the applied cast fades in, 51 a run
    void goto_level(float dt);       // presses the panel's gear: the way on

protected:
    bool buildScreen() override;
    bool touchBegan(qv::Vec2 point) override;
    void touchMoved(qv::Vec2 point) override;
    void touchEnded(qv::Vec2 point) override;

private:
    qv::Sprite* row(int n) const { return sprites_[n]; }    // by build-table row, 1..47
    qv::Sprite* listRow(int m) const { return listRows_[m]; }
    qv::Sprite* check(int k) const { return checks_[k]; }
    void slideList(float dx);                               // every row and its check mark, 1 s eased
    void stopHint();
    void missed(int restRow, qv::Vec2 rest);                // a missed drop goes straight back
    void beganOnTool(qv::Vec2 p);                           // the test chain of touch began

    qv::Sprite* sprites_[48] = {};
    qv::Sprite* listRows_[9] = {};   // 1..8: board, marker, six task lines
    qv::Sprite* checks_[7] = {};     // 1..6: check mark k belongs to list row k + 2
    int hint_step = 0;               // 1 at build
    int held_item = 0;               // what the current touch drags; 0: nothing
    int list_step = 0;               // the task sing_move ticks next
    Celebration celebration_{};
};
