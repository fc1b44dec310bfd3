// Setting_Playarea: placeholder until the panel is built.
#include "frame/setting_playarea.h"

Setting_Playarea::Setting_Playarea() : ScreenFrame({.className = "Setting_Playarea", .form = FrameForm::Panel, .backKey = BackKey::None, .handshake = false}) {}

bool Setting_Playarea::buildScreen() { return true; }
void Setting_Playarea::panel_clicked(qv::MenuItem*) {}
void Setting_Playarea::panel_desable(float) {}
void Setting_Playarea::panel_enable(float) {}
void Setting_Playarea::goto_levelScreen(float) {}
