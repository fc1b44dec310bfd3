// camping_dinner: Level 8, camping dinner: wood, fire, potatoes.
#pragma once

#include "frame/screen_frame.h"

class camping_dinner final : public ScreenFrame {
public:
    camping_dinner();
    static std::unique_ptr<camping_dinner> create() { return createScreen<camping_dinner>(); }
    static std::unique_ptr<qv::Scene> createScene() { return createSceneWith<camping_dinner>(); }

protected:
    bool buildScreen() override;
};
