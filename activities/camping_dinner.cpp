// camping_dinner: placeholder until the screen is built; shows an empty layer.
#include "activities/camping_dinner.h"

#include "app/globals.h"

camping_dinner::camping_dinner()
    : ScreenFrame({
    .className = "camping_dinner",
    .backKey = BackKey::StopEffectsThenFade,
    .panel = &Setting_Playareadinner,
    .panelPosition = qv::Vec2{870, 0},
}) {}

bool camping_dinner::buildScreen() { return true; }
