// Injury_view: placeholder until the screen is built; shows an empty layer.
#include "activities/injury_view.h"

#include "app/globals.h"

Injury_view::Injury_view()
    : ScreenFrame({
    .className = "Injury_view",
    .panel = &Setting_Playareainjury,
}) {}

bool Injury_view::buildScreen() { return true; }
