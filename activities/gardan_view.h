// Gardan_view: Level 3, garden cleaning: towels, litter, dust pan, broom and dustbin.
#pragma once

#include "frame/screen_frame.h"

class Gardan_view final : public ScreenFrame {
public:
    Gardan_view();
    static std::unique_ptr<Gardan_view> create() { return createScreen<Gardan_view>(); }
    static std::unique_ptr<qv::Scene> createScene() { return createSceneWith<Gardan_view>(); }

protected:
    bool buildScreen() override;
};
