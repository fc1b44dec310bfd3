// The shared launch and shutdown; the order of each step is the order a device has them.
#include "app/launch.h"

#include "app/native_entry.h"
#include "engine/application.h"
#include "engine/engine.h"

bool launchGame(GameLaunch how) {
    qv::resetEngine();
    qv::setLogEcho(how.logEcho);
    qv::trace::setSink(how.trace);
    qv::assets::setRoot(how.assets);
    qv::store().open(how.store);
    qv::random().seed(how.seed);
    if (how.androidSide) setAndroidSide(std::move(how.androidSide));
    qv::audio().setDevice(how.audio);
    qv::director().setFrameSize(how.frameSize);
    if (how.hostSetUp) how.hostSetUp();

    quenvale_native_start();
    qv::Application* app = qv::Application::instance();
    if (!app) return false;
    app->contextAttributes();
    return app->launch();
}

void shutDownGame() {
    qv::trace::setSink(nullptr);
    qv::audio().setDevice(nullptr);
    qv::resetEngine();
    qv::Application::uninstall();
    setAndroidSide(nullptr);
}
