// Dressup_view: placeholder until the screen is built; shows an empty layer.
#include "activities/dressup_view.h"

#include "app/globals.h"

Dressup_view::Dressup_view()
    : ScreenFrame({
    .className = "Dressup_view",
    .form = FrameForm::Window,
    .backKey = BackKey::LevelSelectAtOnce,
    .panel = &Setting_Playareadress,
}) {}

bool Dressup_view::buildScreen() { return true; }
