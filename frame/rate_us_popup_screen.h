// Rate_Us_Popup_screen: the popup in front of level 5 until the player presses rate once.
// Rate stores the unlock for good ("chack_lock_level" 2); close only hides it. Either way the
// popup stays in the scene, moved out of view, until the level select is left.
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

private:
    void moveOutOfView();

    qv::MenuItem* backdropItem_ = nullptr;   // tag 1000
    qv::Menu* backdropMenu_ = nullptr;
    qv::Sprite* popup_ = nullptr;
    qv::Label* unlockLabel_ = nullptr;
    qv::Label* titleLabel_ = nullptr;
    qv::MenuItem* rateItem_ = nullptr;       // tag 2000
    qv::Menu* rateMenu_ = nullptr;
    qv::MenuItem* closeItem_ = nullptr;      // tag 3000
    qv::Menu* closeMenu_ = nullptr;
};
