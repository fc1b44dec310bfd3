// Baby_setting_panel: placeholder until the panel is built.
#include "frame/baby_setting_panel.h"

Baby_setting_panel::Baby_setting_panel() : ScreenFrame({.className = "Baby_setting_panel", .form = FrameForm::Panel, .backKey = BackKey::None, .handshake = false}) {}

bool Baby_setting_panel::buildScreen() { return true; }
void Baby_setting_panel::panel_clicked(qv::MenuItem*) {}
void Baby_setting_panel::panel_desable(float) {}
void Baby_setting_panel::panel_enable(float) {}
