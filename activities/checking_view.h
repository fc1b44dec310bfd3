// Checking_view: Level 1, hotel check-in: a timed dialogue at the counter.
#pragma once

#include "frame/screen_frame.h"

class Checking_view final : public ScreenFrame {
public:
    Checking_view();
    static std::unique_ptr<Checking_view> create() { return createScreen<Checking_view>(); }
    static std::unique_ptr<qv::Scene> createScene() { return createSceneWith<Checking_view>(); }

protected:
    bool buildScreen() override;
};
