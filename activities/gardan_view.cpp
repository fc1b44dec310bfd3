// Gardan_view: placeholder until the screen is built; shows an empty layer.
#include "activities/gardan_view.h"

#include "app/globals.h"

Gardan_view::Gardan_view()
    : ScreenFrame({
    .className = "Gardan_view",
    .panel = &Setting_Playareagardan,
}) {}

bool Gardan_view::buildScreen() { return true; }
