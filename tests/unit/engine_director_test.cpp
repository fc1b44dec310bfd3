// The director: the frame clock, scene changes at the end of the frame, transitions and input,
// the old scene moving through its transition, and the shared "due" rule of timers and
// transitions.
#include <cmath>

#include "engine_fixture.h"

using namespace qv;
using enginetest::EngineTest;

namespace {

using Director_ = EngineTest;

// A scene holding one game layer of the given class; `destroyed` is set when it goes.
std::unique_ptr<Scene> sceneOf(const std::string& cls, bool* destroyed = nullptr) {
    struct Flagged : Layer {
        bool* flag = nullptr;
        ~Flagged() override {
            if (flag) *flag = true;
        }
    };
    auto scene = std::make_unique<Scene>();
    auto layer = std::make_unique<Flagged>();
    layer->setClassName(cls);
    layer->flag = destroyed;
    scene->addChild(std::move(layer));
    return scene;
}

TEST_F(Director_, TheFirstSceneRunsAtOnceAndTimeCountsWholeFrames) {
    director().runWithScene(sceneOf("Loading_Screen"));
    EXPECT_TRUE(director().runningScene()->isRunning());
    EXPECT_EQ(director().frameCount(), 0);
    const auto scenes = sink.all("scene");
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0].fields, (nlohmann::json{{"class", "Loading_Screen"}, {"transition", "none"}, {"duration", 0}}));
    runFrames(90);
    EXPECT_EQ(director().frameCount(), 90);
    EXPECT_NEAR(director().time(), 1.5, 1e-9);
}

TEST_F(Director_, AReplaceTakesEffectAtTheEndOfItsFrame) {
    bool oldGone = false;
    director().runWithScene(sceneOf("Old", &oldGone));
    Scene* old = director().runningScene();
    Node* oldLayer = old->children().front().get();
    int oldTicks = 0;
    bool stillOldAfterRequest = false;
    oldLayer->schedule("tick", [&](float) { ++oldTicks; });
    oldLayer->scheduleOnce("go", [&](float) {
        director().replaceScene(std::make_unique<Scene>());
        stillOldAfterRequest = director().runningScene() == old;
    }, 0.5);
    runFrames(30);
    EXPECT_TRUE(stillOldAfterRequest);
    EXPECT_NE(director().runningScene(), old);
    EXPECT_TRUE(oldGone);
    EXPECT_EQ(oldTicks, 30);   // the old scene's timers still ran in the frame of the request
    const auto scenes = sink.all("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1].frame, 30);
    EXPECT_TRUE(scenes[1].fields["class"].is_null());
}

TEST_F(Director_, ATransitionSwitchesInputOffAndBackOn) {
    bool oldGone = false;
    director().runWithScene(sceneOf("Old", &oldGone));
    director().replaceScene(sceneOf("New"), {TransitionKind::Fade, 1.0});
    runFrames(1);   // frame 1: the transition starts at its end
    Scene* fresh = director().runningScene();
    ASSERT_NE(director().transition(), nullptr);
    EXPECT_FALSE(dispatcher().isEnabled());
    EXPECT_TRUE(fresh->isRunning());
    EXPECT_TRUE(director().transition()->from->isLeaving());
    EXPECT_FALSE(fresh->isLeaving());
    EXPECT_FALSE(oldGone);   // kept for drawing
    EXPECT_EQ(sink.all("scene")[1].fields,
              (nlohmann::json{{"class", "New"}, {"transition", "fade"}, {"duration", 1.0}}));
    runFrames(59);
    EXPECT_NEAR(director().transition()->progress(), 59.0 / 60, 1e-6);
    EXPECT_FALSE(dispatcher().isEnabled());
    runFrames(1);   // frame 61
    EXPECT_EQ(director().transition(), nullptr);
    EXPECT_TRUE(dispatcher().isEnabled());
    EXPECT_TRUE(oldGone);
    const auto switches = sink.all("dispatch");
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_EQ(switches[0].frame, 1);
    EXPECT_EQ(switches[1].frame, 61);
}

TEST_F(Director_, ATimerAndATransitionOfOneDurationStartedTogetherFallDueInTheSameFrame) {
    // 30 and 120 frames of 1/60 s add up to a hair under 0.5 s and 2 s: the tolerance counts.
    for (const double duration : {1.0, 0.5, 2.0}) {
        SCOPED_TRACE(duration);
        resetEngine();
        director().runWithScene(sceneOf("Old"));
        long long timerFrame = 0, transitionEndFrame = 0;
        bool inputOnWhenTimerFired = false;
        Node* oldLayer = director().runningScene()->children().front().get();
        oldLayer->scheduleOnce("go", [&](float) {
            auto next = sceneOf("New");
            // Scheduled during the new screen's build, before it runs.
            next->children().front()->scheduleOnce("later", [&](float) {
                timerFrame = frame();
                inputOnWhenTimerFired = dispatcher().isEnabled();
            }, duration);
            director().replaceScene(std::move(next), {TransitionKind::RadialCW, duration});
        }, 0);
        while (frame() < 200) {
            const bool wasRunning = director().transition() != nullptr;
            runFrames(1);
            if (wasRunning && !director().transition()) transitionEndFrame = frame();
        }
        const long long due = 1 + std::llround(duration * 60);
        EXPECT_EQ(transitionEndFrame, due);
        EXPECT_EQ(timerFrame, due);
        EXPECT_TRUE(inputOnWhenTimerFired);   // the transition ends before the frame's timers fire
    }
}

TEST_F(Director_, AReplaceDuringATransitionFinishesTheRunningOneFirst) {
    bool firstGone = false, secondGone = false;
    director().runWithScene(sceneOf("First", &firstGone));
    director().replaceScene(sceneOf("Second", &secondGone), {TransitionKind::ProgressInOut, 1.0});
    runFrames(10);
    director().replaceScene(sceneOf("Third"), {TransitionKind::Fade, 1.0});
    runFrames(1);
    EXPECT_TRUE(firstGone);
    EXPECT_FALSE(secondGone);
    ASSERT_NE(director().transition(), nullptr);
    EXPECT_EQ(director().transition()->from->gameClass(), "Second");
    EXPECT_EQ(director().runningScene()->gameClass(), "Third");
    EXPECT_FALSE(dispatcher().isEnabled());
    runFrames(60);
    EXPECT_TRUE(secondGone);
    EXPECT_TRUE(dispatcher().isEnabled());
}

// Through a fade the old scene's actions (call steps too) and particles go on; its timers,
// those pending when the fade starts and those set up during it, never run.
TEST_F(Director_, TheOldSceneMovesThroughItsTransitionButItsTimersEnd) {
    bool oldGone = false;
    director().runWithScene(sceneOf("Old", &oldGone));
    Scene* old = director().runningScene();
    Node* layer = old->children().front().get();
    Node* button = layer->addChild(std::make_unique<Node>());
    button->runAction(act::scaleTo(2.0, 0.0f));
    ParticleConfig steady;
    steady.maxParticles = 30;
    steady.lifespan = 1;
    steady.speed = 120;   // straight up
    auto* burst = layer->addChild(std::make_unique<ParticleSystem>("burst.plist", steady));
    int ticks = 0;
    bool chainStepRan = false, callStepRan = false, lateTimerRan = false;
    layer->schedule("tick", [&](float) { ++ticks; });
    layer->scheduleOnce("chain", [&](float) { chainStepRan = true; }, 0.25);   // due mid-fade
    layer->runAction(act::sequence(act::delay(0.5), act::call([&] {
        callStepRan = true;
        layer->scheduleOnce("late", [&](float) { lateTimerRan = true; }, 0);
    })));
    director().replaceScene(sceneOf("New"), {TransitionKind::Fade, 1.0});
    runFrames(1);   // the fade starts at the end of frame 1
    ASSERT_EQ(director().transition()->from, old);
    const size_t particlesAtStart = burst->particles().size();

    runFrames(30);   // frame 31: half way
    EXPECT_TRUE(old->isLeaving());
    EXPECT_NEAR(button->scaleX(), 1 - 31.0 / 120, 1e-4);
    EXPECT_GT(burst->particles().size(), particlesAtStart + 10);
    ASSERT_FALSE(burst->particles().empty());
    EXPECT_GT(burst->particles().front().pos.y, 30);   // emitted before the fade, moved through it
    EXPECT_TRUE(callStepRan);
    EXPECT_FALSE(layer->isScheduled("late"));
    EXPECT_EQ(ticks, 1);   // frame 1 only, before the fade started

    runFrames(30);   // frame 61: the fade ends and the old scene goes
    EXPECT_TRUE(oldGone);
    EXPECT_FALSE(chainStepRan);
    EXPECT_FALSE(lateTimerRan);
    EXPECT_TRUE(director().runningScene()->isRunning());
    EXPECT_FALSE(director().runningScene()->isLeaving());
}

// Either scene's action may ask for another replace mid-fade: the running transition ends first,
// so one scene runs, at most one is left, and input comes back on once the last one ends.
TEST_F(Director_, AReplaceFromACallStepDuringATransitionEndsItFirstAndLeavesTheEngineSound) {
    struct Case {
        const char* name;
        bool fromOldScene;
        TransitionKind next;
    };
    const Case cases[] = {
        {"old scene, faded", true, TransitionKind::Fade},
        {"new scene, faded", false, TransitionKind::Fade},
        {"old scene, at once", true, TransitionKind::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEngine();
        sink.events.clear();
        bool firstGone = false, secondGone = false;
        director().runWithScene(sceneOf("First", &firstGone));
        auto second = sceneOf("Second", &secondGone);
        Node* requester = c.fromOldScene ? director().runningScene() : second.get();
        const Transition next{c.next, c.next == TransitionKind::None ? 0.0 : 1.0};
        long long calledAt = 0;
        requester->runAction(act::sequence(act::delay(0.5), act::call([next, &calledAt] {
            calledAt = frame();
            director().replaceScene(sceneOf("Third"), next);
        })));
        director().replaceScene(std::move(second), {TransitionKind::Fade, 1.0});
        runFrames(40);
        ASSERT_GT(calledAt, 1);   // during the first fade
        EXPECT_TRUE(firstGone);
        EXPECT_EQ(director().runningScene()->gameClass(), "Third");
        EXPECT_FALSE(director().runningScene()->isLeaving());
        if (c.next == TransitionKind::None) {
            EXPECT_TRUE(secondGone);
            EXPECT_EQ(director().transition(), nullptr);
            EXPECT_TRUE(dispatcher().isEnabled());
            continue;
        }
        ASSERT_NE(director().transition(), nullptr);
        EXPECT_EQ(director().transition()->from->gameClass(), "Second");
        EXPECT_TRUE(director().transition()->from->isLeaving());
        EXPECT_FALSE(dispatcher().isEnabled());
        runFrames(60);
        EXPECT_TRUE(secondGone);
        EXPECT_EQ(director().transition(), nullptr);
        EXPECT_TRUE(dispatcher().isEnabled());
        const auto switches = sink.all("dispatch");
        ASSERT_FALSE(switches.empty());
        EXPECT_TRUE(switches.back().fields["on"].get<bool>());
        EXPECT_EQ(switches.back().frame, calledAt + 60);
        EXPECT_EQ(sink.all("scene").size(), 3u);
    }
}

TEST_F(Director_, ViewPointsMapToDesignPointsUnderExactFit) {
    struct Case { Size frame; bool design; Vec2 view, want; };
    const Case cases[] = {
        {{1024, 768}, false, {0, 0}, {0, 768}},
        {{1024, 768}, true, {512, 601.2f}, {512, 166.8f}},
        {{2048, 768}, true, {2048, 768}, {1024, 0}},
        {{800, 480}, true, {400, 120}, {512, 576}},
    };
    for (const Case& c : cases) {
        resetEngine();
        director().setFrameSize(c.frame);
        if (c.design) director().setDesignResolution({1024, 768}, ResolutionPolicy::ExactFit);
        EXPECT_EQ(director().windowSize(), (Size{1024, 768}));
        const Vec2 d = director().viewToDesign(c.view);
        EXPECT_NEAR(d.x, c.want.x, 1e-3);
        EXPECT_NEAR(d.y, c.want.y, 1e-3);
        const Vec2 back = director().designToView(d);
        EXPECT_NEAR(back.x, c.view.x, 1e-3);
        EXPECT_NEAR(back.y, c.view.y, 1e-3);
    }
    resetEngine();
    director().setFrameSize({800, 600});
    EXPECT_EQ(director().windowSize(), (Size{800, 600}));
}

TEST_F(Director_, ResetDestroysScenesAndRestoresTheDefaults) {
    bool gone = false;
    director().runWithScene(sceneOf("Any", &gone));
    director().setFrameInterval(1.0 / 30);
    director().setDesignResolution({10, 10}, ResolutionPolicy::ExactFit);
    qv::random().next();
    runFrames(3);
    resetEngine();
    EXPECT_TRUE(gone);
    EXPECT_EQ(director().runningScene(), nullptr);
    EXPECT_EQ(director().frameCount(), 0);
    EXPECT_DOUBLE_EQ(director().frameInterval(), 1.0 / 60);
    EXPECT_EQ(director().windowSize(), (Size{1024, 768}));
    Random fresh;
    EXPECT_EQ(qv::random().next(), fresh.next());
}

}  // namespace
