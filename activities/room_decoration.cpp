// RoomDecoration: placeholder until the screen is built; shows an empty layer.
#include "activities/room_decoration.h"

#include "app/globals.h"

RoomDecoration::RoomDecoration()
    : ScreenFrame({
    .className = "RoomDecoration",
    .panel = &Setting_Playarearoom,
}) {}

bool RoomDecoration::buildScreen() { return true; }
