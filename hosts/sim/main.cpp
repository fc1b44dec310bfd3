// quenvale-sim: the headless simulator. Read and check everything first (options, script, trace
// file), then start the game as the Android side would in frame 0, run the script, shut down.
// Nothing is written to the trace unless the whole command line and script are good.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "base/android_side.h"
#include "app/native_entry.h"
#include "app/standin_android_side.h"
#include "engine/application.h"
#include "engine/engine.h"
#include "hosts/sim/script.h"
#include "hosts/sim/session.h"
#include "hosts/sim/sim_options.h"
#include "hosts/sim/trace_writer.h"

namespace {

constexpr int kBadInput = 2;
constexpr int kNotShown = 3;            // a tap-on or drag-on named a picture no visible node shows
constexpr qv::Size kFrame{1024, 768};   // the window, from the start

int fail(const std::string& why) {
    std::fprintf(stderr, "quenvale-sim: %s\n", why.c_str());
    return kBadInput;
}

bool readScript(const std::string& name, std::string& text) {
    std::ostringstream all;
    if (name == "-") {
        all << std::cin.rdbuf();
        text = all.str();
        return !std::cin.bad();
    }
    std::ifstream in(name, std::ios::binary);
    if (!in) return false;
    all << in.rdbuf();
    text = all.str();
    return !in.bad();
}

// The engine and the game set up as a device would have them before the native start.
StandInAndroidSide* setUpEngine(const simhost::SimOptions& o, qv::TraceSink& sink) {
    qv::resetEngine();
    qv::trace::setSink(&sink);
    qv::assets::setRoot(o.assets.empty() ? QV_DEFAULT_ASSETS : o.assets);
    qv::store().open(o.store);   // "" keeps a fresh store in memory
    qv::random().seed(o.seed);
    auto side = std::make_unique<StandInAndroidSide>();
    side->setScaleAnswer(o.androidScale);
    side->setMissing(o.androidMissing);
    StandInAndroidSide* kept = side.get();
    setAndroidSide(std::move(side));
    qv::director().setFrameSize(kFrame);
    return kept;
}

// Scenes and services go down while the trace is detached, so teardown writes nothing.
void shutDown() {
    qv::trace::setSink(nullptr);
    qv::resetEngine();
    qv::Application::uninstall();
    setAndroidSide(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    // Check everything before writing anything
    const simhost::OptionsResult parsed = simhost::parseSimOptions(argc, argv);
    if (!parsed.options) {
        std::fputs(simhost::simUsage(), stderr);
        return fail(parsed.error);
    }
    const simhost::SimOptions& o = *parsed.options;
    if (o.help) {
        std::fputs(simhost::simUsage(), stdout);
        return 0;
    }
    std::error_code ec;
    if (!o.assets.empty() && !std::filesystem::is_directory(o.assets, ec))
        return fail("--assets " + o.assets + " is not a folder");
    std::string text;
    if (!readScript(o.script, text)) return fail("cannot read the script " + o.script + ": " + std::strerror(errno));
    const simhost::ScriptResult script = simhost::parseScript(text);
    if (!script.ok()) return fail((o.script == "-" ? std::string("standard input") : o.script) + ": " + script.error);
    std::FILE* out = o.trace.empty() ? stdout : std::fopen(o.trace.c_str(), "w");
    if (!out) return fail("cannot write the trace " + o.trace + ": " + std::strerror(errno));

    // Launch in frame 0, as the Android side does: library load, native start, context, launch
    simhost::JsonLinesTrace sink(out, o.noLog);
    StandInAndroidSide* side = setUpEngine(o, sink);
    quenvale_native_start();
    qv::Application* app = qv::Application::instance();
    if (app) {
        app->contextAttributes();
        app->launch();
    }

    // The script's commands; a stop keeps the trace written so far
    const std::optional<std::string> stopped = simhost::Session(side).run(script.commands);

    shutDown();
    const bool written = std::fflush(out) == 0 && !std::ferror(out);
    if (out != stdout) std::fclose(out);
    if (!written) {
        std::fprintf(stderr, "quenvale-sim: the trace could not be written completely\n");
        return 1;
    }
    if (stopped) {
        std::fprintf(stderr, "quenvale-sim: %s: %s\n", o.script == "-" ? "standard input" : o.script.c_str(),
                     stopped->c_str());
        return kNotShown;
    }
    return 0;
}
