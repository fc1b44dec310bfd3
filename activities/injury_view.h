// Injury_view: Level 4, first aid: the task list and seven treatment steps.
#pragma once

#include "frame/screen_frame.h"

class Injury_view final : public ScreenFrame {
public:
    Injury_view();
    static std::unique_ptr<Injury_view> create() { return createScreen<Injury_view>(); }
    static std::unique_ptr<qv::Scene> createScene() { return createSceneWith<Injury_view>(); }

protected:
    bool buildScreen() override;
};
