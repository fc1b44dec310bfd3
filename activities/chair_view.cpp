// Chair_view: placeholder until the screen is built; shows an empty layer.
#include "activities/chair_view.h"

#include "app/globals.h"

Chair_view::Chair_view()
    : ScreenFrame({
    .className = "Chair_view",
    .panel = &Setting_Playareachair,
}) {}

bool Chair_view::buildScreen() { return true; }
