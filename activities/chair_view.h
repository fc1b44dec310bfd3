// Chair_view: Level 6, beach chair corner: chair, umbrella, glass, goggles and the ball.
#pragma once

#include "frame/screen_frame.h"

class Chair_view final : public ScreenFrame {
public:
    Chair_view();
    static std::unique_ptr<Chair_view> create() { return createScreen<Chair_view>(); }
    static std::unique_ptr<qv::Scene> createScene() { return createSceneWith<Chair_view>(); }

protected:
    bool buildScreen() override;
};
