// Loading_Screen: the ten-second animated introduction that loads nothing and then hands over
// to the main screen. Its pictures are placed by its own (a, b) rule, not in design points.
#pragma once

#include "frame/screen_frame.h"

class Loading_Screen final : public ScreenFrame {
public:
    static constexpr int kPictureCount = 14;

    Loading_Screen();
    static std::unique_ptr<Loading_Screen> create() { return createScreen<Loading_Screen>(); }
    static std::unique_ptr<qv::Scene> createScene() { return createSceneWith<Loading_Screen>(); }

    void Replace_scene(float dt);   // the main screen, without a transition

protected:
    bool buildScreen() override;

private:
    qv::Vec2 place(qv::Vec2 ab) const;      // (a, b) -> (a * width / 768, b * height / 1024)
    void setUp(int row, qv::Sprite* s);     // the row's set-up and animation

    qv::Sprite* pictures_[kPictureCount] = {};   // one per row of the picture table
};
