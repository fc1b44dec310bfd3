// Checking_view: placeholder until the screen is built; shows an empty layer.
#include "activities/checking_view.h"

#include "app/globals.h"

Checking_view::Checking_view()
    : ScreenFrame({
    .className = "Checking_view",
    .panel = &Setting_Playareachecking,
}) {}

bool Checking_view::buildScreen() { return true; }
