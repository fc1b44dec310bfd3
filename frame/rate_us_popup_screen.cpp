// Rate_Us_Popup_screen: placeholder until the popup is built.
#include "frame/rate_us_popup_screen.h"

Rate_Us_Popup_screen::Rate_Us_Popup_screen()
    : ScreenFrame({.className = "Rate_Us_Popup_screen", .form = FrameForm::Popup, .backKey = BackKey::LogOnly,
                   .scaleLogLine = "quillan_VIEW_SCALE= %f", .scaleDuration = 0}) {}

bool Rate_Us_Popup_screen::buildScreen() { return true; }
void Rate_Us_Popup_screen::rate_TouchMethod(qv::MenuItem*) {}
void Rate_Us_Popup_screen::cancel_TouchMethod(qv::MenuItem*) {}
void Rate_Us_Popup_screen::Button_TouchMethod(qv::MenuItem*) {}
void Rate_Us_Popup_screen::menuCloseCallback(qv::MenuItem*) {}
