// Command line of the desktop player: the simulator's Android options plus window options.
#include "hosts/desktop/desktop_options.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

const char* kUsage =
    "usage: quenvale [options]\n"
    "  --assets DIR          the asset folder (default: the placeholder pack built with the project)\n"
    "  --store FILE          the persistent store (default: $XDG_DATA_HOME/quenvale/store)\n"
    "  --seed N              seed of the random source (default 1)\n"
    "  --android-scale F     what the Android side answers to getScaleLevel (default 1.0)\n"
    "  --android-missing M   comma-separated activity methods that the Android side lacks\n"
    "  --verbose             debug log lines to standard error\n"
    "  --frames N            quit after N frames\n"
    "  --screenshot FILE     write a PNG of the last frame when quitting\n"
    "  --software            use SDL's software renderer\n"
    "  --unpaced             run frames as fast as possible (tests)\n"
    "  --click F X Y         click window pixel (X, Y) before frame F (tests; may repeat)\n"
    "  --window-shot FILE    write a PNG of what the window shows when quitting\n";

bool parseNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0';
}

}  // namespace

std::optional<DesktopOptions> parseDesktopOptions(int argc, char** argv) {
    DesktopOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        double n = 0;
        bool ok = true;
        if (arg == "--verbose") o.verbose = true;
        else if (arg == "--software") o.software = true;
        else if (arg == "--unpaced") o.unpaced = true;
        else if (arg == "--click") {
            double f = 0, x = 0, y = 0;
            const char* a = value();
            const char* b = value();
            const char* c = value();
            ok = a && b && c && parseNumber(a, f) && parseNumber(b, x) && parseNumber(c, y);
            if (ok) o.clicks.push_back({static_cast<long long>(f), static_cast<int>(x), static_cast<int>(y)});
        }
        else if (arg == "--assets" || arg == "--store" || arg == "--screenshot" || arg == "--android-missing" ||
                 arg == "--window-shot") {
            const char* v = value();
            ok = v != nullptr;
            if (ok && arg == "--window-shot") o.windowShot = v;
            if (ok && arg == "--assets") o.assets = v;
            if (ok && arg == "--store") o.store = v;
            if (ok && arg == "--screenshot") o.screenshot = v;
            if (ok && arg == "--android-missing") {
                std::stringstream list(v);
                for (std::string m; std::getline(list, m, ',');)
                    if (!m.empty()) o.androidMissing.insert(m);
            }
        } else if (arg == "--seed" || arg == "--android-scale" || arg == "--frames") {
            const char* v = value();
            ok = v && parseNumber(v, n);
            if (ok && arg == "--seed") o.seed = static_cast<unsigned>(n);
            if (ok && arg == "--android-scale") o.androidScale = static_cast<float>(n);
            if (ok && arg == "--frames") o.frames = static_cast<long long>(n);
        } else {
            std::fprintf(stderr, "quenvale: unknown option '%s'\n%s", arg.c_str(), kUsage);
            return std::nullopt;
        }
        if (!ok) {
            std::fprintf(stderr, "quenvale: option '%s' needs a valid value\n%s", arg.c_str(), kUsage);
            return std::nullopt;
        }
    }
    return o;
}

std::string defaultStorePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base = xdg && *xdg ? xdg : std::string(home ? home : ".") + "/.local/share";
    return base + "/quenvale/store";
}
