// Mainscreen: The title screen: animated beach, play and video buttons, the main-screen panel.
#pragma once

#include "frame/screen_frame.h"

class Mainscreen final : public ScreenFrame {
public:
    Mainscreen();
    static std::unique_ptr<Mainscreen> create() { return createScreen<Mainscreen>(); }
    static std::unique_ptr<qv::Scene> createScene() { return createSceneWith<Mainscreen>(); }

protected:
    bool buildScreen() override;
};
