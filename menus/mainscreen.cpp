// Mainscreen: placeholder until the screen is built; shows an empty layer.
#include "menus/mainscreen.h"


Mainscreen::Mainscreen()
    : ScreenFrame({
    .className = "Mainscreen",
    .form = FrameForm::Window,
    .backKey = BackKey::ExitDialog,
}) {}

bool Mainscreen::buildScreen() { return true; }
