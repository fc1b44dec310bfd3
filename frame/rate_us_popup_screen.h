// Rate_Us_Popup_screen: the popup in front of level 5 until the player presses rate once.
#pragma once

#include "frame/screen_frame.h"

class Rate_Us_Popup_screen final : public ScreenFrame {
public:
    Rate_Us_Popup_screen();
    static std::unique_ptr<Rate_Us_Popup_screen> create() { return createScreen<Rate_Us_Popup_screen>(); }
    static std::unique_ptr<qv::Scene> createScene() { return createSceneWith<Rate_Us_Popup_screen>(); }

    void rate_TouchMethod(qv::MenuItem* sender);
    void cancel_TouchMethod(qv::MenuItem* sender);
    void Button_TouchMethod(qv::MenuItem* sender);   // the backdrop: takes the tap, does nothing
    void menuCloseCallback(qv::MenuItem* sender);    // ends the main loop; not wired to a button

protected:
    bool buildScreen() override;
};
