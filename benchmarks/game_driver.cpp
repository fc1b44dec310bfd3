// GameDriver: the simulator's set-up and launch, and its script expanded frame by frame.
#include "benchmarks/game_driver.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/android_side.h"
#include "base/globals.h"
#include "app/native_entry.h"
#include "app/standin_android_side.h"
#include "engine/application.h"
#include "hosts/sim/script.h"

namespace bench {

namespace {

constexpr qv::Size kFrame{1024, 768};   // the simulator's window
constexpr double kFramesPerSecond = 60;

qv::Vec2 toView(double x, double y) {   // screen points, origin bottom left -> view pixels
    return {static_cast<float>(x), static_cast<float>(kFrame.height - y)};
}

FrameInput touch(qv::TouchPhase phase, double x, double y) {
    return {{{.isKey = false, .phase = phase, .view = toView(x, y)}}};
}

// Every process-wide global back to its start value, as in a fresh process.
void resetGlobals() {
    scale_view = 1.0f;
    applovin_show = 0;
    get_rateus_item = 1;
    Music = true;
    level_no = 0;
}

}  // namespace

const char* assetPack() { return QV_DEFAULT_ASSETS; }

std::vector<FrameInput> expandScript(const std::string& script) {
    const simhost::ScriptResult parsed = simhost::parseScript(script);
    if (!parsed.ok()) {
        std::fprintf(stderr, "benchmark script: %s\n", parsed.error.c_str());
        std::abort();
    }
    std::vector<FrameInput> frames;
    double lastX = 0, lastY = 0;
    auto at = [&](qv::TouchPhase phase, double x, double y) {
        lastX = x;
        lastY = y;
        frames.push_back(touch(phase, x, y));
    };
    for (const simhost::Command& c : parsed.commands) {
        using simhost::Op;
        switch (c.op) {
        case Op::Wait: frames.resize(frames.size() + static_cast<size_t>(std::llround(c.value * kFramesPerSecond))); break;
        case Op::Frames: frames.resize(frames.size() + static_cast<size_t>(c.count)); break;
        case Op::Down: at(qv::TouchPhase::Began, c.x1, c.y1); break;
        case Op::Move: at(qv::TouchPhase::Moved, c.x1, c.y1); break;
        case Op::Up: at(qv::TouchPhase::Ended, c.x1, c.y1); break;
        case Op::Cancel: at(qv::TouchPhase::Cancelled, lastX, lastY); break;
        case Op::Tap:
            at(qv::TouchPhase::Began, c.x1, c.y1);
            at(qv::TouchPhase::Ended, c.x1, c.y1);
            break;
        case Op::Drag:
            at(qv::TouchPhase::Began, c.x1, c.y1);
            for (long long i = 1; i <= c.count; ++i) {
                const double f = static_cast<double>(i) / static_cast<double>(c.count);
                at(qv::TouchPhase::Moved, c.x1 + (c.x2 - c.x1) * f, c.y1 + (c.y2 - c.y1) * f);
            }
            at(qv::TouchPhase::Ended, c.x2, c.y2);
            break;
        case Op::Key: frames.push_back({{{.isKey = true, .code = static_cast<int>(c.count)}}}); break;
        default: break;   // no frame: dump, screenshot, background, ...
        }
    }
    return frames;
}

GameDriver::GameDriver(DriverOptions options) {
    qv::resetEngine();
    resetGlobals();
    qv::trace::setSink(options.sink ? options.sink : &dropSink_);
    qv::assets::setRoot(assetPack());
    qv::store().open("");   // a fresh store in memory
    qv::random().seed(1);
    auto side = std::make_unique<StandInAndroidSide>();
    side->setScaleAnswer(options.androidScale);
    side_ = side.get();
    setAndroidSide(std::move(side));
    qv::director().setFrameSize(kFrame);
    quenvale_native_start();
    if (qv::Application* app = qv::Application::instance()) {
        app->contextAttributes();
        app->launch();
    }
}

GameDriver::~GameDriver() {
    qv::trace::setSink(nullptr);
    qv::resetEngine();
    qv::Application::uninstall();
    setAndroidSide(nullptr);
}

void GameDriver::runFrame(const FrameInput& input) {
    for (const FrameInput::Event& e : input.events) {
        if (e.isKey) qv::dispatcher().queueKey(e.code);
        else qv::dispatcher().queueTouch(e.phase, e.view);
    }
    qv::director().runFrame();
}

void GameDriver::runFrames(long long n) {
    for (long long i = 0; i < n; ++i) qv::director().runFrame();
}

void GameDriver::play(const std::string& script) {
    for (const FrameInput& f : expandScript(script)) runFrame(f);
}

void GameDriver::show(std::unique_ptr<qv::Scene> scene) {
    qv::director().replaceScene(std::move(scene));
    qv::director().runFrame();
}

int countNodes(const qv::Node& node) {
    int n = 1;
    for (const auto& c : node.children()) n += countNodes(*c);
    return n;
}

}  // namespace bench
