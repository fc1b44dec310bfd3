// quenvale-monkey: random gestures over the whole game, in process, with the game set up as
// quenvale-sim sets it up. Prints what it did and exits 1 when a check failed.
//   quenvale-monkey [--gestures N] [--seed S] [--store FILE] [--assets DIR] [--script-out FILE]
//                   [--input-off-limit SECONDS]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "base/android_side.h"
#include "app/native_entry.h"
#include "app/standin_android_side.h"
#include "engine/application.h"
#include "engine/engine.h"
#include "tests/monkey/monkey.h"

namespace {

constexpr qv::Size kFrame{1024, 768};
const std::set<std::string> kEveryActivityMethod = {
    "showFullAd", "AppLovin_FullAd", "getScaleLevel", "displayVideoAds", "moreGames", "rateUs", "shareApp",
    "extiDialog", "game1_link", "game2_link", "game3_link", "game4_link",
};

bool parse(int argc, char** argv, monkey::Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return false;
        const char* v = argv[++i];
        if (a == "--gestures") o.gestures = std::atoll(v);
        else if (a == "--seed") o.seed = static_cast<uint32_t>(std::strtoul(v, nullptr, 10));
        else if (a == "--store") o.store = v;
        else if (a == "--assets") o.assets = v;
        else if (a == "--script-out") o.scriptOut = v;
        else if (a == "--input-off-limit") o.inputOffLimit = std::atof(v);
        else return false;
    }
    return o.gestures > 0 && o.inputOffLimit > 0;
}

void print(const monkey::Options& o, const monkey::Report& r) {
    std::printf("monkey: seed %u, %lld gestures, %lld input events, %lld frames (%.0f s of game time)\n", o.seed,
                r.gestures, r.inputEvents, r.frames, static_cast<double>(r.frames) / 60);
    std::printf("monkey: longest input-off stretch %lld frames (%.2f s) in %s; largest scene graph %zu nodes; "
                "most actions %zu\n",
                r.longestInputOff, static_cast<double>(r.longestInputOff) / 60,
                r.longestInputOffScene.empty() ? "-" : r.longestInputOffScene.c_str(), r.largestTree, r.mostActions);
    for (const auto& [cls, n] : r.gesturesIn) {
        const auto visits = r.visitsOf.find(cls);
        std::printf("monkey:   %-22s %8lld gestures, %5lld visits\n", cls.empty() ? "(launch)" : cls.c_str(), n,
                    visits == r.visitsOf.end() ? 0 : visits->second);
    }
    for (const std::string& f : r.failures) std::printf("monkey: FAILED: %s\n", f.c_str());
    std::printf("monkey: %s\n", r.failures.empty() ? "ok" : "FAILED");
}

}  // namespace

int main(int argc, char** argv) {
    monkey::Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: quenvale-monkey [--gestures N] [--seed S] [--store FILE] [--assets DIR] [--script-out FILE] "
                             "[--input-off-limit SECONDS]\n");
        return 2;
    }
    monkey::Watch watch;
    qv::resetEngine();
    qv::trace::setSink(&watch);
    qv::assets::setRoot(o.assets.empty() ? QV_DEFAULT_ASSETS : o.assets);
    qv::store().open(o.store);
    qv::random().seed(o.seed);
    auto side = std::make_unique<StandInAndroidSide>();
    // One seed in four plays against an Android side that has none of the activity's methods.
    if (o.seed % 4 == 3) side->setMissing(kEveryActivityMethod);
    StandInAndroidSide* kept = side.get();
    setAndroidSide(std::move(side));
    qv::director().setFrameSize(kFrame);

    quenvale_native_start();
    qv::Application* app = qv::Application::instance();
    if (!app) {
        std::fprintf(stderr, "quenvale-monkey: the game installed no application\n");
        return 1;
    }
    app->contextAttributes();
    app->launch();

    monkey::Report report;
    {
        monkey::Driver driver(o, watch, kept);
        report = driver.run();
    }

    qv::trace::setSink(nullptr);
    qv::resetEngine();
    qv::Application::uninstall();
    setAndroidSide(nullptr);
    print(o, report);
    return report.failures.empty() ? 0 : 1;
}
