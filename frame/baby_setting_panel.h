// Baby_setting_panel: the main screen's fold-out settings button (gear, rate us, sound,
// more games, share), sliding its row out to the left.
#pragma once

#include "frame/fold_out.h"
#include "frame/screen_frame.h"

class Baby_setting_panel final : public ScreenFrame {
public:
    Baby_setting_panel();
    static std::unique_ptr<Baby_setting_panel> create() { return createScreen<Baby_setting_panel>(); }
    static std::unique_ptr<qv::Scene> scene() { return createSceneWith<Baby_setting_panel>(); }

    void panel_clicked(qv::MenuItem* sender);
    void panel_desable(float dt);
    void panel_enable(float dt);

    bool isOpen() const { return row_.isOpen(); }
    qv::MenuItem* gearItem() const { return row_.item(kGearTag); }
    qv::MenuItem* item(int tag) const { return row_.item(tag); }   // 1 gear, 2 rate, 3 sound, 4 more, 5 share
    qv::Menu* buttonMenu(int i) const { return row_.menu(i); }     // menu i holds the item with tag i

protected:
    bool buildScreen() override;

private:
    int direction_ = 0;                         // 4 (left) once built
    FoldOut row_{};
};
