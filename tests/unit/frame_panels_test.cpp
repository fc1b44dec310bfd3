// The two settings panels in a running scene, driven by taps as a host delivers them: the lock
// after every press, the fold-out and back, a reversal mid-slide, the sound switch by volumes,
// and what each button does. Typed over both panels where they behave alike.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/android_side.h"
#include "base/globals.h"
#include "frame/baby_setting_panel.h"
#include "frame/setting_playarea.h"
#include "frame_test_support.h"

namespace {

constexpr int kFramesPerSecond = 60;

// The Android side's calls, by method name.
class RecordingSide final : public AndroidSide {
public:
    explicit RecordingSide(std::vector<std::string>& calls) : calls_(calls) {}
    bool callVoid(const char*, const char* method, const char*) override {
        calls_.push_back(method);
        return true;
    }
    bool callFloat(const char*, const char*, const char*, float&) override { return false; }

private:
    std::vector<std::string>& calls_;
};

struct ButtonCase {
    int tag;
    const char* bridgeMethod;
    const char* logLine;      // null: none
    int tapSounds;            // in the frame of the tap
    float finalScale;         // times the button scale, once its pulse is over
};

// The in-activity panel, with the direction the activities give it (down).
struct InActivity {
    using Panel = Setting_Playarea;
    static constexpr const char* kTapSound = "tap_sound.mp3";
    static constexpr qv::Vec2 kPanelAt{0, 0};      // as most activities leave it
    static constexpr qv::Vec2 kStack{55, 710};      // in the panel
    static constexpr qv::Vec2 kStep{0, -120};      // from one menu to the next once open
    static constexpr float kGearTurn = 180;        // degrees
    static constexpr float kMusicOn = 0.5f;
    static constexpr int kSoundTag = 3;
    static void prepare(Panel& p) { p.setDirection(1); }
    static inline const std::vector<ButtonCase> kButtons = {
        {4, "shareApp", nullptr, 1, 0.8f},
        {5, "moreGames", "More_games", 1, 1.0f},   // the more button ends larger than before
    };
};

struct MainScreen {
    using Panel = Baby_setting_panel;
    static constexpr const char* kTapSound = "Tap.mp3";
    static constexpr qv::Vec2 kPanelAt{840, -30};  // as the main screen places it
    static constexpr qv::Vec2 kStack{100, 100};
    static constexpr qv::Vec2 kStep{-140, 0};
    static constexpr float kGearTurn = 0;
    static constexpr float kMusicOn = 0.2f;
    static constexpr int kSoundTag = 3;
    static void prepare(Panel&) {}
    static inline const std::vector<ButtonCase> kButtons = {
        {2, "rateUs", "RATE US", 1, 1.0f},
        {4, "moreGames", "More_games", 1, 1.0f},
        {5, "shareApp", nullptr, 2, 1.0f},        // share plays the tap sound once more
    };
};

template <class T>
class PanelTest : public frametest::FrameTest {
protected:
    using Panel = typename T::Panel;

    void TearDown() override {
        setAndroidSide(nullptr);
        FrameTest::TearDown();
    }

    // A fresh engine and a running scene holding one panel at the origin.
    Panel* build(bool music = true) {
        qv::resetEngine();
        useAssets(true);
        sink.events.clear();
        Music = music;
        scene_ = startScene();
        panel_ = scene_->addChild(Panel::create());
        panel_->setPosition(T::kPanelAt);
        T::prepare(*panel_);
        return panel_;
    }

    // Where menu i rests in the panel once the row is open (i = 1 is the gear, which stays).
    static qv::Vec2 openAt(int i) { return T::kStack + T::kStep * static_cast<float>(i - 1); }
    static void tapPanel(qv::Vec2 inPanel) { tap(T::kPanelAt + inPanel); }

    // A tap whose down is delivered in frame `downFrame`; returns the frame of its up.
    long long tapInFrame(long long downFrame, qv::Vec2 inPanel) {
        runFrames(static_cast<int>(downFrame - frame() - 1));
        tapPanel(inPanel);
        return frame();
    }
    // Gear tap now; waits until every menu has come to rest and the lock is over.
    long long tapGearAndSettle() {
        tapPanel(T::kStack);
        const long long up = frame();
        runFrames(kSettleFrames);
        return up;
    }
    int tapSoundsIn(long long f) const {
        int n = 0;
        for (const auto& e : sink.all("sound"))
            if (e.frame == f && e.fields.value("file", "") == T::kTapSound) ++n;
        return n;
    }
    bool allEnabled(bool on) const {
        for (int i = 1; i <= 5; ++i)
            if (panel_->buttonMenu(i)->isEnabled() != on) return false;
        return true;
    }

    static constexpr int kSettleFrames = 90;   // the longest slide is 1.3 s, the lock 1.0 s
    qv::Scene* scene_ = nullptr;
    Panel* panel_ = nullptr;
};

using Panels = ::testing::Types<InActivity, MainScreen>;
TYPED_TEST_SUITE(PanelTest, Panels);

void expectAt(qv::Node* n, qv::Vec2 want) {
    EXPECT_NEAR(n->position().x, want.x, 0.01f);
    EXPECT_NEAR(n->position().y, want.y, 0.01f);
}

// The lock ends in the frame one second after the press. Input comes first in a frame, so a tap
// in that very frame still finds the buttons locked; the next one is taken.
TYPED_TEST(PanelTest, APressLocksAllFiveButtonsForExactlyOneSecond) {
    auto* p = this->build();
    this->tapPanel(TypeParam::kStack);
    this->runFrames(kFramesPerSecond - 1);
    EXPECT_TRUE(this->allEnabled(false));
    this->runFrames(1);
    EXPECT_TRUE(this->allEnabled(true));

    struct Case {
        int framesLater;       // from the first tap's up to the second tap's down
        bool secondTaken;
    };
    for (const Case c : {Case{30, false}, Case{kFramesPerSecond, false}, Case{kFramesPerSecond + 1, true}}) {
        SCOPED_TRACE(c.framesLater);
        p = this->build();
        this->tapPanel(TypeParam::kStack);
        const long long pressed = this->frame();
        EXPECT_TRUE(p->isOpen());
        const long long second = this->tapInFrame(pressed + c.framesLater, TypeParam::kStack);
        EXPECT_EQ(p->isOpen(), !c.secondTaken) << "the second gear tap folds the row only once the lock is over";
        EXPECT_EQ(this->tapSoundsIn(second), c.secondTaken ? 1 : 0);
    }
}

TYPED_TEST(PanelTest, TheGearFoldsTheRowOutAndBack) {
    auto* p = this->build();
    this->tapGearAndSettle();
    EXPECT_TRUE(p->isOpen());
    for (int i = 1; i <= 5; ++i) expectAt(p->buttonMenu(i), this->openAt(i));
    EXPECT_FLOAT_EQ(p->gearItem()->rotation(), TypeParam::kGearTurn);

    this->tapGearAndSettle();
    EXPECT_FALSE(p->isOpen());
    for (int i = 1; i <= 5; ++i) expectAt(p->buttonMenu(i), TypeParam::kStack);
    EXPECT_FLOAT_EQ(p->gearItem()->rotation(), 0);
}

// Menu i slides for 0.5 + 0.2 (i - 1) seconds: the later menus are still under way when the
// earlier ones have come to rest.
TYPED_TEST(PanelTest, EachMenuSlidesTwoTenthsOfASecondLongerThanTheOneBefore) {
    auto* p = this->build();
    this->tapPanel(TypeParam::kStack);
    std::vector<int> slideFrames(6, 0);
    for (int f = 1; f <= 100; ++f) {
        this->runFrames(1);
        for (int i = 1; i <= 5; ++i)
            if (slideFrames[i] == 0 && p->buttonMenu(i)->runningActionCount() == 0) slideFrames[i] = f;
    }
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(slideFrames[i] - slideFrames[i - 1], 12) << "menu " << i;
    EXPECT_EQ(slideFrames[5] - slideFrames[1], 48);
}

// An activity presses the gear itself from one of its timed steps while the lock of a tap is on.
TYPED_TEST(PanelTest, ADirectGearPressDuringTheLockFoldsTheRowAndRestartsTheLock) {
    auto* p = this->build();
    this->tapPanel(TypeParam::kStack);
    const long long first = this->frame();
    this->runFrames(29);
    this->scene_->scheduleOnce("press", [p](float) { p->panel_clicked(p->gearItem()); }, 0);
    this->runFrames(1);
    const long long direct = this->frame();
    EXPECT_FALSE(p->isOpen());
    EXPECT_EQ(this->tapSoundsIn(direct), 1);

    // a tap the first lock would have let through
    this->tapInFrame(first + kFramesPerSecond + 1, TypeParam::kStack);
    EXPECT_FALSE(p->isOpen());
    this->tapInFrame(direct + kFramesPerSecond + 1, TypeParam::kStack);
    EXPECT_TRUE(p->isOpen());
}

TYPED_TEST(PanelTest, ReversingMidSlideStartsFromWhereTheMenusAre) {
    auto* p = this->build();
    this->tapPanel(TypeParam::kStack);
    this->runFrames(17);                                   // 0.3 s into the slide
    std::vector<qv::Vec2> at(6);
    for (int i = 1; i <= 5; ++i) at[i] = p->buttonMenu(i)->position();
    p->panel_clicked(p->gearItem());
    this->runFrames(1);
    for (int i = 2; i <= 5; ++i) {
        const qv::Vec2 d = p->buttonMenu(i)->position() - at[i];
        EXPECT_LT(d.x * d.x + d.y * d.y, 40.0f * 40.0f) << "menu " << i << " jumped";
    }
    this->runFrames(this->kSettleFrames);
    for (int i = 1; i <= 5; ++i) expectAt(p->buttonMenu(i), TypeParam::kStack);   // out and back, relative
}

TYPED_TEST(PanelTest, TheSoundButtonAtBuildFollowsMusic) {
    struct Case {
        bool music;
        const char* picture;
        float musicVolume, effectsVolume;
        int resumes;
    };
    const Case cases[] = {
        {false, "Setting_Sound-Off.png", 0, 0, 0},
        {true, "Setting_Sound-On.png", TypeParam::kMusicOn, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.music);
        auto* p = this->build(c.music);
        EXPECT_EQ(p->item(TypeParam::kSoundTag)->normalFile(), c.picture);
        EXPECT_EQ(p->item(TypeParam::kSoundTag)->selectedFile(), c.picture);
        EXPECT_FLOAT_EQ(qv::audio().musicVolume(), c.musicVolume);
        EXPECT_FLOAT_EQ(qv::audio().effectsVolume(), c.effectsVolume);
        int resumes = 0;
        for (const auto& e : this->sink.all("music")) resumes += e.fields.value("op", "") == "resume";
        EXPECT_EQ(resumes, c.resumes);
    }
}

TYPED_TEST(PanelTest, TheSoundButtonSwitchesByVolumesAlone) {
    struct Case {
        bool musicBefore;
        int tapSounds;
        const char* picture;
        float musicVolume, effectsVolume;
    };
    const Case cases[] = {
        {false, 2, "Setting_Sound-On.png", TypeParam::kMusicOn, 1},   // once for the tap, once for sound on
        {true, 1, "Setting_Sound-Off.png", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.musicBefore);
        auto* p = this->build(c.musicBefore);
        qv::audio().playMusic("background.mp3", true);
        this->tapGearAndSettle();
        this->sink.events.clear();
        this->tapPanel(this->openAt(TypeParam::kSoundTag));
        EXPECT_EQ(Music, !c.musicBefore);
        EXPECT_EQ(this->tapSoundsIn(this->frame()), c.tapSounds);
        EXPECT_EQ(p->item(TypeParam::kSoundTag)->normalFile(), c.picture);
        EXPECT_EQ(p->item(TypeParam::kSoundTag)->selectedFile(), c.picture);
        EXPECT_FLOAT_EQ(qv::audio().musicVolume(), c.musicVolume);
        EXPECT_FLOAT_EQ(qv::audio().effectsVolume(), c.effectsVolume);
        EXPECT_TRUE(qv::audio().isMusicPlaying());
        EXPECT_FALSE(qv::audio().isMusicPaused());
        EXPECT_TRUE(this->sink.all("music").empty()) << "the music is neither stopped nor paused";
        std::vector<std::string> order;   // sounds and volume changes
        for (const auto& e : this->sink.events)
            if (e.ev == "sound" || e.ev == "volume") order.push_back(e.ev);
        ASSERT_FALSE(order.empty());
        EXPECT_EQ(order.front(), "sound") << "the tap sounds before the volumes change";
    }
}

TYPED_TEST(PanelTest, TheOtherButtonsPulseAndCallTheAndroidSide) {
    std::vector<std::string> calls;
    auto* p = this->build();
    setAndroidSide(std::make_unique<RecordingSide>(calls));
    this->tapGearAndSettle();
    for (const ButtonCase& b : TypeParam::kButtons) {
        SCOPED_TRACE(b.tag);
        calls.clear();
        this->sink.events.clear();
        this->tapPanel(this->openAt(b.tag));
        EXPECT_EQ(calls, std::vector<std::string>{b.bridgeMethod});
        EXPECT_EQ(this->tapSoundsIn(this->frame()), b.tapSounds);
        int logged = 0;
        for (const auto& e : this->sink.all("log")) logged += b.logLine && e.fields.value("text", "") == b.logLine;
        EXPECT_EQ(logged, b.logLine ? 1 : 0);
        this->runFrames(this->kSettleFrames);
        EXPECT_FLOAT_EQ(p->item(b.tag)->scaleX(), b.finalScale);
        EXPECT_TRUE(p->isOpen()) << "only the gear folds the row";
    }
}

// ---------------------------------------------------------------------------------------------
// In-activity panel only

using InActivityPanel = PanelTest<InActivity>;

TEST_F(InActivityPanel, TheRowSlidesAlongTheDirectionTheActivityGives) {
    struct Case {
        int direction;
        qv::Vec2 moreMenuMove;   // menu 5, offset 480
    };
    EXPECT_EQ(Setting_Playarea::create()->direction(), 3) << "right until the activity sets it";
    const Case cases[] = {{1, {0, -480}}, {2, {0, 480}}, {3, {480, 0}}, {4, {-480, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        auto* p = build();
        p->setDirection(c.direction);
        p->panel_clicked(p->gearItem());
        runFrames(kSettleFrames);
        expectAt(p->buttonMenu(5), InActivity::kStack + c.moreMenuMove);
    }
}

TEST_F(InActivityPanel, TheMenuButtonLeavesForTheLevelSelectHalfASecondAfterTheTap) {
    build();
    tapGearAndSettle();
    const int wave = qv::audio().playEffect("wave.mp3", {.loop = true});
    ASSERT_EQ(qv::audio().loopingEffects(), std::vector<int>{wave});
    sink.events.clear();
    tapPanel(openAt(2));
    const long long tapped = frame();

    const auto stops = sink.all("effects");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].fields.value("op", ""), "stop-all");
    EXPECT_EQ(stops[0].frame, tapped);
    EXPECT_TRUE(qv::audio().loopingEffects().empty());

    runFrames(kFramesPerSecond);
    const auto scenes = sink.all("scene");
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0].frame - tapped, kFramesPerSecond / 2);
    EXPECT_EQ(scenes[0].fields.value("class", ""), "level_screen");
    EXPECT_EQ(scenes[0].fields.value("transition", ""), "radial-cw");
    EXPECT_DOUBLE_EQ(scenes[0].fields.value("duration", 0.0), 1.0);
}

}  // namespace
