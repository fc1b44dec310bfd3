// Mainscreen: the title screen. An animated beach of 29 pictures, the play button (level
// select), the video button (input held back 0.8 s) and the main-screen settings panel.
// A new one is built every time the screen is entered.
#pragma once

#include "frame/screen_frame.h"

class Baby_setting_panel;

class Mainscreen final : public ScreenFrame {
public:
    static constexpr int kPictureCount = 29;

    Mainscreen();
    ~Mainscreen() override;      // clears babay_setting_panel if it still shows this screen's panel
    static std::unique_ptr<Mainscreen> create() { return createScreen<Mainscreen>(); }
    static std::unique_ptr<qv::Scene> createScene() { return createSceneWith<Mainscreen>(); }

    void moremethod(float dt);   // the Android side's more-games page, 0.5 s after every build

protected:
    bool buildScreen() override;
    bool touchBegan(qv::Vec2 point) override;

private:
    void setUp(int row, qv::Sprite* s);   // the row's set-up and animation

    qv::Sprite* pictures_[kPictureCount] = {};   // one per row of the picture table
    qv::Sprite* playButton_ = nullptr;
    qv::Sprite* videoButton_ = nullptr;
    Baby_setting_panel* panel_ = nullptr;        // owned by the layer as a child
};
