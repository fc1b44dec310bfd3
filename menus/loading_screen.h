// Loading_Screen: The ten-second animated loading screen; hands over to the main screen.
#pragma once

#include "frame/screen_frame.h"

class Loading_Screen final : public ScreenFrame {
public:
    Loading_Screen();
    static std::unique_ptr<Loading_Screen> create() { return createScreen<Loading_Screen>(); }
    static std::unique_ptr<qv::Scene> createScene() { return createSceneWith<Loading_Screen>(); }

protected:
    bool buildScreen() override;
};
