// Loading_Screen: placeholder until the screen is built; shows an empty layer.
#include "menus/loading_screen.h"


Loading_Screen::Loading_Screen()
    : ScreenFrame({
    .className = "Loading_Screen",
    .form = FrameForm::Popup,
    .backKey = BackKey::LogThenExitDialog,
    .scaleLogLine = "quillan_VIEW_SCALE= %f",
    .handshakeDelay = 5.0,
}) {}

bool Loading_Screen::buildScreen() { return true; }
