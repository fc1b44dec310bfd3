// Dressup_view: Level 7, dress-up of the family.
#pragma once

#include "frame/screen_frame.h"

class Dressup_view final : public ScreenFrame {
public:
    Dressup_view();
    static std::unique_ptr<Dressup_view> create() { return createScreen<Dressup_view>(); }
    static std::unique_ptr<qv::Scene> createScene() { return createSceneWith<Dressup_view>(); }

protected:
    bool buildScreen() override;
};
