// The dispatcher: the switch, one-by-one claiming and swallowing, delivery order, one finger,
// keys, and menus on top of a layer.
#include "engine_fixture.h"

using namespace qv;
using enginetest::EngineTest;

namespace {

// A touch-enabled layer that records what reaches it and claims as told.
class RecordingLayer : public Layer {
public:
    RecordingLayer(std::string name, std::vector<std::string>& log, bool claims = true)
        : name_(std::move(name)), log_(log), claims_(claims) {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }
    bool onTouchBegan(Touch&) override {
        note("began");
        return claims_;
    }
    void onTouchMoved(Touch&) override { note("moved"); }
    void onTouchEnded(Touch&) override { note("ended"); }
    void onTouchCancelled(Touch&) override { note("cancelled"); }
    void onKeyReleased(int code) override { note("key " + std::to_string(code)); }
private:
    void note(const std::string& what) { log_.push_back(name_ + " " + what); }
    std::string name_;
    std::vector<std::string>& log_;
    bool claims_ = true;
};

class Input : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = startScene();
    }
    // Screen points (origin bottom left) to view coordinates, as hosts queue them.
    static void touch(TouchPhase phase, float x, float y) { dispatcher().queueTouch(phase, {x, 768 - y}); }
    static void tap(float x, float y) {
        touch(TouchPhase::Began, x, y);
        director().runFrame();
        touch(TouchPhase::Ended, x, y);
        director().runFrame();
    }
    Scene* scene_ = nullptr;
    std::vector<std::string> log_;
};

TEST_F(Input, ATouchWhileInputIsOffReachesNobodyAndIsNotKept) {
    scene_->addChild(std::make_unique<RecordingLayer>("layer", log_));
    dispatcher().setEnabled(false);
    dispatcher().setEnabled(false);
    tap(100, 200);
    dispatcher().setEnabled(true);
    runFrames(2);
    EXPECT_TRUE(log_.empty());
    const auto inputs = sink.all("input");
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[0].fields, (nlohmann::json{{"kind", "down"}, {"x", 100}, {"y", 200}, {"delivered", false}}));
    EXPECT_EQ(inputs[1].fields["kind"], "up");
    const auto switches = sink.all("dispatch");   // written on change only
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_EQ(switches[0].fields["on"], false);
    EXPECT_EQ(switches[1].fields["on"], true);
}

TEST_F(Input, OnlyTheClaimingListenerHearsTheRestOfTheTouch) {
    scene_->addChild(std::make_unique<RecordingLayer>("below", log_, true));
    scene_->addChild(std::make_unique<RecordingLayer>("above", log_, false));
    touch(TouchPhase::Began, 10, 10);
    touch(TouchPhase::Moved, 20, 10);
    touch(TouchPhase::Ended, 30, 10);
    runFrames(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"above began", "below began", "below moved", "below ended"}));
    EXPECT_EQ(sink.all("input")[2].fields["delivered"], true);
}

TEST_F(Input, ListenersAreCalledTopmostFirst) {
    // Higher z before lower, a later-added sibling before an earlier one, a child before its parent.
    auto* a = scene_->addChild(std::make_unique<RecordingLayer>("a", log_, false), 0);
    scene_->addChild(std::make_unique<RecordingLayer>("b", log_, false), 1);
    scene_->addChild(std::make_unique<RecordingLayer>("c", log_, false), 0);
    a->addChild(std::make_unique<RecordingLayer>("a1", log_, false));
    touch(TouchPhase::Began, 10, 10);
    dispatcher().queueKey(kKeyBack);
    runFrames(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"b began", "c began", "a1 began", "a began",
                                              "b key 6", "c key 6", "a1 key 6", "a key 6"}));
}

TEST_F(Input, DeliveryFollowsTheDrawingOrderThroughNestedAndNegativeZOrders) {
    // A child drawn beneath its parent (z < 0) hears after the parent, at any depth; a layer in
    // a scene that is not running hears nothing.
    auto* p = scene_->addChild(std::make_unique<RecordingLayer>("p", log_, false), 0);
    scene_->addChild(std::make_unique<RecordingLayer>("q", log_, false), -1);
    scene_->addChild(std::make_unique<RecordingLayer>("r", log_, false), 0);
    p->addChild(std::make_unique<RecordingLayer>("p-under", log_, false), -1);
    auto* over = p->addChild(std::make_unique<RecordingLayer>("p-over", log_, false), 2);
    over->addChild(std::make_unique<RecordingLayer>("p-over-under", log_, false), -5);
    p->addChild(std::make_unique<RecordingLayer>("p-over2", log_, false), 2);
    auto elsewhere = std::make_unique<Scene>();
    elsewhere->addChild(std::make_unique<RecordingLayer>("elsewhere", log_, false));
    touch(TouchPhase::Began, 10, 10);
    runFrames(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"r began", "p-over2 began", "p-over began", "p-over-under began",
                                              "p began", "p-under began", "q began"}));
}

TEST_F(Input, AClaimantRemovedMidTouchIsSkipped) {
    auto* gone = scene_->addChild(std::make_unique<RecordingLayer>("gone", log_, true));
    scene_->addChild(std::make_unique<RecordingLayer>("stays", log_, true));
    touch(TouchPhase::Began, 10, 10);
    runFrames(1);
    gone->removeFromParent();
    runFrames(1);   // destroyed at the end of this frame
    touch(TouchPhase::Ended, 10, 10);
    runFrames(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"stays began", "gone began", "stays ended"}));
}

TEST_F(Input, ANewTouchReplacesOneWhoseEndWasDroppedWithoutACancel) {
    scene_->addChild(std::make_unique<RecordingLayer>("layer", log_, true));
    touch(TouchPhase::Began, 10, 10);
    runFrames(1);
    dispatcher().setEnabled(false);
    touch(TouchPhase::Ended, 10, 10);
    runFrames(1);
    dispatcher().setEnabled(true);
    touch(TouchPhase::Began, 50, 50);
    touch(TouchPhase::Ended, 50, 50);
    touch(TouchPhase::Moved, 60, 60);   // after the end: nobody's touch
    runFrames(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"layer began", "layer began", "layer ended"}));
}

TEST_F(Input, AnEventThatSwitchesInputOffDropsTheEventsQueuedBehindIt) {
    struct OffOnBegan : Layer {
        OffOnBegan() { setTouchEnabled(true); }
        bool onTouchBegan(Touch&) override {
            dispatcher().setEnabled(false);
            return true;
        }
        void onTouchEnded(Touch&) override { ended = true; }
        bool ended = false;
    };
    auto* layer = scene_->addChild(std::make_unique<OffOnBegan>());
    touch(TouchPhase::Began, 10, 10);
    touch(TouchPhase::Ended, 10, 10);
    runFrames(1);
    EXPECT_FALSE(layer->ended);
    EXPECT_EQ(sink.all("input")[1].fields["delivered"], false);
}

TEST_F(Input, TimersAndActionsStartedByATouchCountFromTheNextFrame) {
    struct Starter : Layer {
        Starter() { setTouchEnabled(true); }
        bool onTouchBegan(Touch&) override {
            began = director().frameCount();
            runAction(act::moveTo(0, {7, 7}));
            scheduleOnce("later", [this](float) { fired = director().frameCount(); }, 0.5);
            return false;
        }
        long long began = 0, fired = 0;
    };
    auto* layer = scene_->addChild(std::make_unique<Starter>());
    runFrames(3);
    touch(TouchPhase::Began, 10, 10);
    runFrames(1);
    EXPECT_EQ(layer->position(), (Vec2{0, 0}));
    runFrames(1);
    EXPECT_EQ(layer->position(), (Vec2{7, 7}));
    runFrames(40);
    EXPECT_EQ(layer->fired - layer->began, 30);
}

TEST_F(Input, TouchLocationsArriveInDesignPoints) {
    struct Where : Layer {
        Where() { setTouchEnabled(true); }
        bool onTouchBegan(Touch& t) override {
            at = t.location();
            return false;
        }
        Vec2 at{};
    };
    director().setFrameSize({2048, 1536});
    director().setDesignResolution({1024, 768}, ResolutionPolicy::ExactFit);
    auto* layer = scene_->addChild(std::make_unique<Where>());
    dispatcher().queueTouch(TouchPhase::Began, {200, 536});
    runFrames(1);
    EXPECT_EQ(layer->at, (Vec2{100, 500}));
}

// A settings-panel menu laid over an activity layer.
TEST_F(Input, ASwallowingMenuHidesItsTouchFromTheLayerBelowADisabledOneDoesNot) {
    struct Case { bool menuEnabled; bool itemEnabled; bool visible; bool pressed; bool layerHears; };
    const Case cases[] = {
        {true, true, true, true, false},
        {false, true, true, false, true},
        {true, false, true, false, true},
        {true, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.menuEnabled << c.itemEnabled << c.visible);
        resetEngine();
        scene_ = startScene();
        log_.clear();
        auto* layer = scene_->addChild(std::make_unique<RecordingLayer>("layer", log_, true));
        int clicks = 0;
        std::string shownWhilePressed;
        auto* menu = layer->addChild(Menu::createWith(MenuItem::create("item.png", "item_on.png", [&](MenuItem*) { ++clicks; })));
        menu->setPosition(300, 200);   // the 100 x 60 item covers 250..350 x 170..230
        menu->setEnabled(c.menuEnabled);
        menu->setVisible(c.visible);
        auto* item = static_cast<MenuItem*>(menu->children().front().get());
        item->setEnabled(c.itemEnabled);
        touch(TouchPhase::Began, 340, 225);
        runFrames(1);
        shownWhilePressed = item->file();
        touch(TouchPhase::Ended, 340, 225);
        runFrames(1);
        EXPECT_EQ(clicks, c.pressed ? 1 : 0);
        EXPECT_EQ(shownWhilePressed, c.pressed ? "item_on.png" : "item.png");
        EXPECT_EQ(item->file(), "item.png");
        EXPECT_EQ(!log_.empty(), c.layerHears);
    }
}

TEST_F(Input, AMenuItemFiresOnlyWhenTheTouchEndsInsideIt) {
    int clicks = 0;
    auto* menu = scene_->addChild(Menu::createWith(MenuItem::create("item.png", "item_on.png", [&](MenuItem*) { ++clicks; })));
    menu->setPosition(300, 200);
    touch(TouchPhase::Began, 300, 200);
    touch(TouchPhase::Moved, 500, 200);
    touch(TouchPhase::Ended, 500, 200);
    runFrames(1);
    EXPECT_EQ(clicks, 0);
    tap(250, 170);   // edges count
    EXPECT_EQ(clicks, 1);
}

}  // namespace
