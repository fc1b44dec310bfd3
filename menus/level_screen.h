// level_screen: The level select: a paged strip of eight levels and four cross-promotion buttons.
#pragma once

#include "frame/screen_frame.h"

class level_screen final : public ScreenFrame {
public:
    level_screen();
    static std::unique_ptr<level_screen> create() { return createScreen<level_screen>(); }
    static std::unique_ptr<qv::Scene> createScene() { return createSceneWith<level_screen>(); }

protected:
    bool buildScreen() override;
};
