// RoomDecoration: Level 2, room decoration: nine room parts, five pictures each.
#pragma once

#include "frame/screen_frame.h"

class RoomDecoration final : public ScreenFrame {
public:
    RoomDecoration();
    static std::unique_ptr<RoomDecoration> create() { return createScreen<RoomDecoration>(); }
    static std::unique_ptr<qv::Scene> createScene() { return createSceneWith<RoomDecoration>(); }

protected:
    bool buildScreen() override;
};
