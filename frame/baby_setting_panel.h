// Baby_setting_panel: the main screen's fold-out settings button (gear, rate us, sound,
// more games, share), sliding its row out to the left.
#pragma once

#include "frame/screen_frame.h"

class Baby_setting_panel final : public ScreenFrame {
public:
    Baby_setting_panel();
    static std::unique_ptr<Baby_setting_panel> create() { return createScreen<Baby_setting_panel>(); }
    static std::unique_ptr<qv::Scene> scene() { return createSceneWith<Baby_setting_panel>(); }

    void panel_clicked(qv::MenuItem* sender);
    void panel_desable(float dt);
    void panel_enable(float dt);

    bool isOpen() const { return open_; }
    qv::MenuItem* gearItem() const { return items_[1]; }

protected:
    bool buildScreen() override;

private:
    int itemCount_ = 0;                         // 5 once built
    bool open_ = false;
    int direction_ = 0;                         // 4 (left) once built
    qv::MenuItem* items_[6] = {};               // by tag 1..5: gear, rate, sound, more, share
    qv::Menu* menus_[6] = {};
};
