// Actions stepped by whole frames: end values, leftover time, rhythm, easing, jumps, turns, frames.
#include <cmath>

#include "engine/easing.h"
#include "engine_fixture.h"

using namespace qv;

namespace {

using Actions = enginetest::NodeInSceneTest;

TEST_F(Actions, MoveToEndsExactlyOnItsTargetAfterItsDurationAndNotBefore) {
    struct Case { double duration; int frames; };
    const Case cases[] = {{1.0, 60}, {0.5, 30}, {0.1, 6}, {1.0 / 3, 20}, {2.5, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        node_->setPosition(0, 0);
        node_->runAction(act::moveTo(c.duration, {300, -120}));
        runFrames(c.frames - 1);
        EXPECT_NE(node_->position(), (Vec2{300, -120}));
        EXPECT_EQ(node_->runningActionCount(), 1);
        runFrames(1);
        EXPECT_EQ(node_->position(), (Vec2{300, -120}));
        EXPECT_EQ(node_->runningActionCount(), 0);
    }
}

TEST_F(Actions, ZeroDurationTakesEffectInTheNextFrame) {
    node_->runAction(act::moveTo(0, {5, 6}));
    node_->runAction(act::hide());
    EXPECT_EQ(node_->position(), (Vec2{0, 0}));
    EXPECT_TRUE(node_->isVisible());
    runFrames(1);
    EXPECT_EQ(node_->position(), (Vec2{5, 6}));
    EXPECT_FALSE(node_->isVisible());
}

TEST_F(Actions, StartValuesAreCapturedWhenASequenceReachesTheStep) {
    node_->runAction(act::sequence(act::moveTo(0.5, {100, 0}), act::moveBy(0.5, {0, 50})));
    runFrames(30);
    EXPECT_EQ(node_->position(), (Vec2{100, 0}));
    runFrames(30);
    EXPECT_EQ(node_->position(), (Vec2{100, 50}));
}

TEST_F(Actions, SequenceHandsLeftoverTimeToItsNextChild) {
    // 0.025 s steps at 1/60 s frames: the delay ends 1/120 s into frame 2, which the move keeps.
    node_->runAction(act::sequence(act::delay(0.025), act::moveTo(0.025, {100, 0})));
    runFrames(1);
    EXPECT_FLOAT_EQ(node_->position().x, 0);
    runFrames(1);
    EXPECT_NEAR(node_->position().x, 100.0 / 3, 1e-3);
    runFrames(1);
    EXPECT_FLOAT_EQ(node_->position().x, 100);
    EXPECT_EQ(node_->runningActionCount(), 0);
}

TEST_F(Actions, RepeatForeverKeepsItsRhythmOverManyCycles) {
    // A 0.125 s cycle is 7.5 frames: dropping the leftover would fire every 8 frames instead.
    int fired = 0;
    node_->runAction(act::repeatForever(act::sequence(act::delay(0.125), act::call([&] { ++fired; }))));
    struct Case { int untilFrame; int fired; };
    const Case cases[] = {{7, 0}, {8, 1}, {15, 2}, {600, 80}, {6000, 800}};
    for (const Case& c : cases) {
        runFrames(static_cast<int>(c.untilFrame - frame()));
        EXPECT_EQ(fired, c.fired) << "frame " << c.untilFrame;
    }
    EXPECT_EQ(node_->runningActionCount(), 1);
}

TEST_F(Actions, RepeatRunsItsCyclesThenEnds) {
    node_->runAction(act::repeat(act::moveBy(0.1, {10, 0}), 3));
    runFrames(17);
    EXPECT_LT(node_->position().x, 30);
    runFrames(1);
    EXPECT_FLOAT_EQ(node_->position().x, 30);
    EXPECT_EQ(node_->runningActionCount(), 0);
}

TEST_F(Actions, SpawnRunsItsPartsTogetherAndEndsWithTheLongest) {
    node_->runAction(act::spawn(act::moveTo(0.5, {50, 0}), act::scaleTo(1.0, 2)));
    runFrames(30);
    EXPECT_EQ(node_->position(), (Vec2{50, 0}));
    EXPECT_FLOAT_EQ(node_->scaleX(), 1.5f);
    runFrames(30);
    EXPECT_FLOAT_EQ(node_->scaleY(), 2);
    EXPECT_EQ(node_->runningActionCount(), 0);
}

TEST_F(Actions, BackEasingOvershootsAndLandsOnItsTarget) {
    EXPECT_FLOAT_EQ(easing::backOut(0), 0);
    EXPECT_FLOAT_EQ(easing::backInOut(0), 0);
    using Wrap = ActionPtr (*)(ActionPtr);
    struct Case { Wrap wrap; int frames; float x; };
    const Case cases[] = {
        {&act::easeBackOut, 30, 108.76975f},    // 0.5 -> 1.0877: past the target
        {&act::easeBackOut, 60, 100},
        {&act::easeBackInOut, 15, -9.96813f},   // 0.25 -> -0.0997: backs off first
        {&act::easeBackInOut, 30, 50},
        {&act::easeBackInOut, 60, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        node_->stopAllActions();
        node_->setPosition(0, 0);
        node_->runAction(c.wrap(act::moveTo(1.0, {100, 0})));
        runFrames(c.frames);
        EXPECT_NEAR(node_->position().x, c.x, 1e-3);
    }
}

TEST_F(Actions, JumpToRisesToItsHeightOncePerJumpOverLinearTravel) {
    node_->runAction(act::jumpTo(1.0, {100, 20}, 50, 2));
    struct Case { int frame; float x, y; };
    const Case cases[] = {{15, 25, 5 + 50}, {30, 50, 10}, {45, 75, 15 + 50}, {60, 100, 20}};
    for (const Case& c : cases) {
        runFrames(static_cast<int>(c.frame - frame()));
        EXPECT_NEAR(node_->position().x, c.x, 1e-3) << "frame " << c.frame;
        EXPECT_NEAR(node_->position().y, c.y, 1e-3) << "frame " << c.frame;
    }
}

TEST_F(Actions, RotateToTakesTheShortWayRound) {
    struct Case { float from, to, halfway; };
    const Case cases[] = {{350, 10, 360}, {10, 350, 0}, {0, 90, 45}, {170, -170, 180}, {-90, 180, -135}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        node_->setRotation(c.from);
        node_->runAction(act::rotateTo(1.0, c.to));
        runFrames(30);
        EXPECT_NEAR(node_->rotation(), c.halfway, 1e-3);
        runFrames(30);
        EXPECT_FLOAT_EQ(node_->rotation(), c.to);
    }
}

TEST_F(Actions, AnimateShowsOneFramePerDelayAndKeepsTheLast) {
    Sprite* sprite = scene_->addChild(Sprite::create("c.png"));
    sprite->runAction(act::animate({"a.png", "b.png", "c.png"}, 0.1));
    struct Case { int frame; const char* file; };
    const Case cases[] = {{1, "a.png"}, {5, "a.png"}, {6, "b.png"}, {11, "b.png"}, {12, "c.png"}, {40, "c.png"}};
    for (const Case& c : cases) {
        runFrames(static_cast<int>(c.frame - frame()));
        EXPECT_EQ(sprite->file(), c.file) << "frame " << c.frame;
    }
    EXPECT_EQ(sprite->contentSize(), (Size{8, 8}));
    EXPECT_EQ(sprite->runningActionCount(), 0);
}

TEST_F(Actions, StoppingOneLeavesTheOthersAndAStalePointerIsHarmless) {
    Action* move = node_->runAction(act::moveTo(1.0, {100, 0}));
    Action* blink = node_->runAction(act::hide());
    runFrames(1);   // the hide has finished and gone: its pointer is stale now
    node_->stopAction(blink);
    node_->stopAction(move);
    node_->runAction(act::scaleTo(0.5, 3));
    runFrames(60);
    EXPECT_LT(node_->position().x, 100);
    EXPECT_FLOAT_EQ(node_->scaleX(), 3);
}

TEST_F(Actions, TheLastActionRunWinsAPropertyEachFrame) {
    node_->runAction(act::moveTo(1.0, {100, 0}));
    node_->runAction(act::moveTo(1.0, {0, 100}));
    runFrames(30);
    EXPECT_EQ(node_->position(), (Vec2{0, 50}));
}

TEST_F(Actions, MovesByRunningTogetherAddUp) {
    node_->runAction(act::moveBy(1.0, {100, 0}));
    runFrames(30);
    node_->runAction(act::moveBy(1.0, {100, 10}));
    runFrames(30);
    EXPECT_NEAR(node_->position().x, 150, 1e-3);
    runFrames(30);
    EXPECT_NEAR(node_->position().x, 200, 1e-3);
    EXPECT_NEAR(node_->position().y, 10, 1e-3);
}

TEST_F(Actions, ACallBackMayStopEveryActionOfItsNode) {
    int after = 0;
    node_->runAction(act::sequence(act::call([this] { node_->stopAllActions(); }), act::call([&] { ++after; })));
    node_->runAction(act::repeatForever(act::call([&] { ++after; })));
    runFrames(1);
    EXPECT_EQ(node_->runningActionCount(), 0);
    const int atStop = after;   // the stopped sequence may finish its step; nothing runs later
    runFrames(3);
    EXPECT_EQ(after, atStop);
}

TEST_F(Actions, ActionsRunBeforeANodeRunsStartCountingWhenItDoes) {
    auto detached = std::make_unique<Node>();
    detached->runAction(act::moveTo(1.0, {60, 0}));
    runFrames(30);
    EXPECT_EQ(detached->position(), (Vec2{0, 0}));
    Node* node = scene_->addChild(std::move(detached));
    runFrames(59);
    EXPECT_LT(node->position().x, 60);
    runFrames(1);
    EXPECT_FLOAT_EQ(node->position().x, 60);
}

}  // namespace
