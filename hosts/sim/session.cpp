// A simulator session. Every input command queues one event and runs the frame that delivers it.
#include "hosts/sim/session.h"

#include <cmath>

#include "app/globals.h"
#include "app/standin_android_side.h"
#include "engine/application.h"
#include "engine/engine.h"
#include "hosts/sim/dump.h"
#include "render/screenshot.h"

namespace simhost {

namespace {

using qv::TouchPhase;

constexpr double kScreenW = 1024, kScreenH = 768;   // the script's screen, in points
constexpr double kFramesPerSecond = 60;

}  // namespace

void Session::run(const std::vector<Command>& commands) {
    for (const Command& c : commands) execute(c);
}

qv::Vec2 Session::toView(double x, double y) {
    const qv::Size frame = qv::director().frameSize();
    return {static_cast<float>(x * frame.width / kScreenW),
            static_cast<float>(frame.height - y * frame.height / kScreenH)};
}

void Session::runFrames(long long n) {
    for (long long i = 0; i < n && !qv::director().hasEnded(); ++i) qv::director().runFrame();
}

void Session::touch(qv::TouchPhase phase, double x, double y) {
    if (qv::director().hasEnded()) return;
    lastX_ = x;
    lastY_ = y;
    qv::dispatcher().queueTouch(phase, toView(x, y));
    runFrames(1);
}

// down at the start, `count` moves evenly along the line (the last on the end point), up at the end.
void Session::drag(const Command& c) {
    touch(TouchPhase::Began, c.x1, c.y1);
    for (long long i = 1; i <= c.count; ++i) {
        const double f = static_cast<double>(i) / static_cast<double>(c.count);
        touch(TouchPhase::Moved, c.x1 + (c.x2 - c.x1) * f, c.y1 + (c.y2 - c.y1) * f);
    }
    touch(TouchPhase::Ended, c.x2, c.y2);
}

void Session::execute(const Command& c) {
    qv::Application* app = qv::Application::instance();
    switch (c.op) {
    case Op::Wait:
        runFrames(std::llround(c.value * kFramesPerSecond));
        break;
    case Op::Frames:
        runFrames(c.count);
        break;
    case Op::Down:
        touch(TouchPhase::Began, c.x1, c.y1);
        break;
    case Op::Move:
        touch(TouchPhase::Moved, c.x1, c.y1);
        break;
    case Op::Up:
        touch(TouchPhase::Ended, c.x1, c.y1);
        break;
    case Op::Cancel:
        touch(TouchPhase::Cancelled, lastX_, lastY_);
        break;
    case Op::Tap:
        touch(TouchPhase::Began, c.x1, c.y1);
        touch(TouchPhase::Ended, c.x1, c.y1);
        break;
    case Op::Drag:
        drag(c);
        break;
    case Op::Key:
        if (qv::director().hasEnded()) break;
        qv::dispatcher().queueKey(static_cast<int>(c.count));
        runFrames(1);
        break;
    case Op::Background:
        if (app) app->enterBackground();
        break;
    case Op::Foreground:
        if (app) app->enterForeground();
        break;
    case Op::AndroidScale:
        if (side_) side_->setScaleAnswer(static_cast<float>(c.value));
        break;
    case Op::Dump:
        qv::trace::emit("dump", dumpFields());
        break;
    case Op::Screenshot:
        render::renderScreenshot(c.file, scale_view);   // a failure is logged there; the script goes on
        break;
    }
}

}  // namespace simhost
