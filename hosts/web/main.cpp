// quenvale in a browser: the web host. Initialise (page, engine, store, the web's Android side,
// sound), start fetching the rest of the pack, launch, then one pass of the loop at each of the
// browser's animation frames: input, the frames that are due at the director's rate (those the
// files that are in allow), the store kept, the canvas drawn.
// The page fills the window; the design space is stretched to it (exact fit).
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "base/android_side.h"
#include "app/native_entry.h"
#include "engine/application.h"
#include "engine/engine.h"
#include "hosts/web/browser.h"
#include "hosts/web/browser_audio.h"
#include "hosts/web/browser_input.h"
#include "hosts/web/browser_store.h"
#include "hosts/web/canvas_renderer.h"
#include "hosts/web/page_files.h"
#include "hosts/web/page_hooks.h"
#include "hosts/web/page_options.h"
#include "hosts/web/web_android_side.h"

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kAssetRoot = "/assets";               // the pack, preloaded beside the page
constexpr const char* kFirstPartNote = "/page/first-part.txt";
constexpr const char* kStorePath = "/store/quenvale.store";
constexpr const char* kStoreItem = "quenvale.store";        // its local storage key
constexpr int kMaxCatchUpFrames = 5;                        // after a stall, at most this many at once
constexpr double kEarly = 0.25;   // a frame this much of an interval early still runs, so a display
                                  // at the director's rate runs one frame a pass despite jitter

struct Page {
    PageOptions options;
    BrowserStore store;
    webhost::PageTrace trace{store};
    BrowserAudio audio;
    webhost::PageFiles files;
    int width = 0, height = 0;    // canvas pixels
    double last = 0;              // seconds, the previous pass
    double owed = 0;              // game seconds not yet run
};
Page* gPage = nullptr;

// The canvas's pixels follow its size on the page and the screen's pixel ratio.
void fitCanvas(Page& page) {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int w = std::max(1, static_cast<int>(std::lround(cssW * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(cssH * ratio)));
    if (w == page.width && h == page.height) return;
    page.width = w;
    page.height = h;
    emscripten_set_canvas_element_size(kCanvas, w, h);
    qv::director().setFrameSize({static_cast<float>(w), static_cast<float>(h)});
}

void restartClock() {
    gPage->last = emscripten_get_now() / 1000;
    gPage->owed = 0;
}

void pass() {
    Page& page = *gPage;
    const double now = emscripten_get_now() / 1000;
    const double interval = qv::director().frameInterval();
    page.owed = std::min(page.owed + (now - page.last) * page.options.speed,
                         interval * kMaxCatchUpFrames * page.options.speed);
    page.last = now;
    fitCanvas(page);
    webhost::deliverBackPresses();
    const int due = static_cast<int>(std::floor(page.owed / interval + kEarly));
    const auto mayRunNext = [&page] { return page.files.mayRun(qv::director().frameCount() + 1); };
    for (int n = 0; n < due && !qv::director().hasEnded() && mayRunNext(); ++n) {
        qv::director().runFrame();
        page.store.sync();
    }
    const bool held = !mayRunNext();   // game time stands still until the rest is in
    page.owed = held ? 0 : page.owed - due * interval;
    page.files.showHeld(held);
    webhost::drawFrame(page.width, page.height);
    qvjs_endFrame();
    if (qv::director().hasEnded()) emscripten_cancel_main_loop();
}

}  // namespace

int main() {
    // Initialisation
    static Page page;
    gPage = &page;
    qvjs_init();
    char* query = qvjs_queryString();
    page.options = parsePageOptions(query);
    std::free(query);

    qv::resetEngine();
    qv::setLogEcho(page.options.verbose);
    for (const std::string& w : page.options.warnings) qvjs_consoleWarn(w.c_str());
    qv::trace::setSink(&page.trace);
    webhost::setHookTrace(&page.trace);
    qv::assets::setRoot(kAssetRoot);
    page.store.open(kStorePath, kStoreItem);
    page.files.start(kFirstPartNote);
    qv::random().seed(page.options.seed);
    setAndroidSide(std::make_unique<WebAndroidSide>(page.options.androidScale, page.options.androidMissing));
    qv::audio().setDevice(&page.audio);
    fitCanvas(page);
    webhost::installInput(restartClock);

    quenvale_native_start();
    qv::Application* app = qv::Application::instance();
    app->contextAttributes();
    app->launch();
    page.store.sync();   // launch flushes the first-run marker

    // Main loop: the browser calls pass() at each animation frame; main returns and the page lives on.
    restartClock();
    emscripten_set_main_loop(pass, 0, false);
    return 0;
}
