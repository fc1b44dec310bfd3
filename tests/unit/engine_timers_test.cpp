// Per-node timers: due frames, pending keys, rhythm, and their end with their node.
#include "engine_fixture.h"

using namespace qv;

namespace {

class Timers : public enginetest::NodeInSceneTest {
protected:
    std::vector<long long> fired_;   // frames in which a timer fired
    TimerFn record() {
        return [this](float) { fired_.push_back(frame()); };
    }
};

TEST_F(Timers, AZeroSecondTimerFiresInTheNextFrame) {
    node_->scheduleOnce("first", [this](float) {
        fired_.push_back(frame());
        node_->scheduleOnce("second", record(), 0);   // from inside a timer: the frame after
    }, 0);
    runFrames(5);
    EXPECT_EQ(fired_, (std::vector<long long>{1, 2}));
    EXPECT_FALSE(node_->isScheduled("first"));
}

TEST_F(Timers, ReschedulingAPendingTimerKeepsItsFirstDueTime) {
    node_->scheduleOnce("op", record(), 1.0);
    runFrames(30);
    node_->scheduleOnce("op", record(), 1.0);
    node_->schedule("op", record(), 0);   // another form of the same key does nothing either
    runFrames(100);
    EXPECT_EQ(fired_, (std::vector<long long>{60}));
}

TEST_F(Timers, ATimerMayScheduleItsOwnKeyAgainWhenItFires) {
    std::function<void(float)> again = [this, &again](float) {
        fired_.push_back(frame());
        if (fired_.size() < 3) node_->scheduleOnce("op", again, 0.5);
    };
    node_->scheduleOnce("op", again, 0.5);
    runFrames(200);
    EXPECT_EQ(fired_, (std::vector<long long>{30, 60, 90}));
}

TEST_F(Timers, EveryFrameAndIntervalTimersKeepTheirRhythm) {
    // 0.125 s is 7.5 frames: the rhythm alternates 8 and 7 frames instead of drifting to 8.
    std::vector<long long> eighths;
    std::vector<float> dts;
    node_->schedule("each", record());
    node_->schedule("eighth", [&](float dt) {
        eighths.push_back(frame());
        dts.push_back(dt);
    }, 0.125);
    runFrames(60);
    EXPECT_EQ(fired_.size(), 60u);
    EXPECT_EQ(eighths, (std::vector<long long>{8, 15, 23, 30, 38, 45, 53, 60}));
    for (size_t i = 0; i < dts.size(); ++i) {
        const long long since = eighths[i] - (i ? eighths[i - 1] : 0);
        EXPECT_NEAR(dts[i], since / 60.0, 1e-6);   // seconds since the last firing
    }
}

TEST_F(Timers, TheDelayPassedIsTheTimeSinceScheduled) {
    float got = 0;
    node_->scheduleOnce("op", [&](float dt) { got = dt; }, 0.5);
    runFrames(30);
    EXPECT_NEAR(got, 0.5, 1e-6);
}

TEST_F(Timers, ATimerMayUnscheduleItselfAndScheduleAnother) {
    // The handshake's pattern: a per-frame poll that hands over to another per-frame step.
    int polls = 0, steps = 0;
    node_->schedule("poll", [&](float) {
        if (++polls < 3) return;
        node_->unschedule("poll");
        node_->schedule("step", [&](float) { ++steps; });
    });
    runFrames(10);
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(steps, 7);
}

TEST_F(Timers, TimersAndActionsStopWithTheirNode) {
    Node* child = node_->addChild(std::make_unique<Node>());
    int childFired = 0;
    child->schedule("each", [&](float) { ++childFired; });
    node_->schedule("each", record());
    node_->runAction(act::moveTo(1.0, {100, 0}));
    bool stoppedAtOnce = false;
    node_->scheduleOnce("remove", [&](float) {
        node_->removeFromParent();   // destroyed at the end of this frame
        stoppedAtOnce = !node_->isRunning() && !node_->isScheduled("each") && !child->isScheduled("each") &&
                        node_->runningActionCount() == 1;   // actions wait; they go with the node
    }, 10.0 / 60);
    runFrames(60);
    EXPECT_TRUE(stoppedAtOnce);
    EXPECT_EQ(fired_.size(), 10u);
    EXPECT_EQ(childFired, 10);
    EXPECT_EQ(scene_->children().size(), 0u);
}

TEST_F(Timers, TimersSetUpBeforeANodeRunsStartCountingWhenItDoes) {
    auto detached = std::make_unique<Node>();
    detached->scheduleOnce("op", record(), 0.5);
    runFrames(40);
    scene_->addChild(std::move(detached));
    runFrames(40);
    EXPECT_EQ(fired_, (std::vector<long long>{70}));
}

TEST_F(Timers, PausedFramesRunNoTimersAndNoActionsButStillCount) {
    node_->schedule("each", record());
    node_->runAction(act::moveTo(1.0, {60, 0}));
    runFrames(10);
    director().pause();
    runFrames(20);
    EXPECT_EQ(frame(), 30);
    EXPECT_NEAR(director().time(), 0.5, 1e-9);
    EXPECT_EQ(fired_.size(), 10u);
    EXPECT_FLOAT_EQ(node_->position().x, 10);
    director().resume();
    runFrames(50);
    EXPECT_FLOAT_EQ(node_->position().x, 60);
}

}  // namespace
