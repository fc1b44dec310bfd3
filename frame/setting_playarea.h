// Setting_Playarea: the fold-out settings button every activity carries (gear, menu, sound,
// share, more games). The frame makes it for an activity whose FrameConfig asks for one; the
// activity presses its gear itself at the end (ScreenFrame::pressPanelGear).
#pragma once

#include "frame/fold_out.h"
#include "frame/screen_frame.h"

class Setting_Playarea final : public ScreenFrame {
public:
    Setting_Playarea();
    static std::unique_ptr<Setting_Playarea> create() { return createScreen<Setting_Playarea>(); }
    static std::unique_ptr<qv::Scene> scene() { return createSceneWith<Setting_Playarea>(); }

    void panel_clicked(qv::MenuItem* sender);   // the one call-back of all five items
    void panel_desable(float dt);               // disables the five button menus
    void panel_enable(float dt);
    void goto_levelScreen(float dt);            // radial transition of 1 s to the level select

    int direction() const { return direction_; }   // 1 down, 2 up, 3 right, 4 left
    void setDirection(int d) { direction_ = d; }
    bool isOpen() const { return row_.isOpen(); }
    qv::MenuItem* gearItem() const { return row_.item(kGearTag); }
    qv::MenuItem* item(int tag) const { return row_.item(tag); }   // 1 gear, 2 menu, 3 sound, 4 share, 5 more
    qv::Menu* buttonMenu(int i) const { return row_.menu(i); }     // menu i holds the item with tag i

protected:
    bool buildScreen() override;

private:
    int direction_ = 0;                         // 3 once built; the activity overwrites it
    FoldOut row_{};
};
