// beach_food: placeholder until the screen is built; shows an empty layer.
#include "activities/beach_food.h"

#include "app/globals.h"

beach_food::beach_food()
    : ScreenFrame({
    .className = "beach_food",
    .panel = &Setting_Playareabeach,
    .panelDirection = 4,
    .panelPosition = qv::Vec2{885, -655},
}) {}

bool beach_food::buildScreen() { return true; }
