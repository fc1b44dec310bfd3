// level_screen: placeholder until the screen is built; shows an empty layer.
#include "menus/level_screen.h"


level_screen::level_screen()
    : ScreenFrame({
    .className = "level_screen",
    .form = FrameForm::Window,
    .backKey = BackKey::MainScreenAtOnce,
}) {}

bool level_screen::buildScreen() { return true; }
