// beach_food: Level 5, beach burger and snacks: the shop view and the decoration view.
#pragma once

#include "frame/screen_frame.h"

class beach_food final : public ScreenFrame {
public:
    beach_food();
    static std::unique_ptr<beach_food> create() { return createScreen<beach_food>(); }
    static std::unique_ptr<qv::Scene> createScene() { return createSceneWith<beach_food>(); }

protected:
    bool buildScreen() override;
};
