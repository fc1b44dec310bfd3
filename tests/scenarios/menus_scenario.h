// What the menus' scenario tests share: the script steps that reach each screen and small
// readers of the trace (events by kind after a frame, nodes by picture prefix, numbers).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sim_harness.h"

namespace menus_scenario {

constexpr double kFrame = 1.0 / 60;   // seconds

// The main screen replaces the loading screen at 10 s; its play button has popped in 2.5 s later.
inline const std::string kToMainScreen = "wait 12.6\n";
// The play button, then the level select's opening slide (2.5 s) has ended.
inline const std::string kToLevelSelect = kToMainScreen + "tap-on Play_Button.png\nwait 2.6\n";
// Four taps on the next arrow: page 4, level 5 in view.
inline const std::string kToLevelFive = kToLevelSelect + "tap-on level_Next-Button.png\nwait 1.1\ntap-on level_Next-Button.png\nwait 1.1\n"
                                                         "tap-on level_Next-Button.png\nwait 1.1\ntap-on level_Next-Button.png\nwait 1.1\n";

inline long long frameOf(const sim::Event& e) { return e["f"].get<long long>(); }
inline double num(const sim::Event& e, const char* key) { return e[key].get<double>(); }
// Whether `e` has `key` with exactly this text (absent and null fields never match).
inline bool is(const sim::Event& e, const char* key, const char* text) { return e.contains(key) && e[key] == text; }
inline bool near(double a, double b, double tolerance = 0.05) { return std::fabs(a - b) <= tolerance; }

// Events of one kind from frame `from` on (inclusive).
inline std::vector<sim::Event> since(const sim::Run& run, const char* ev, long long from) {
    std::vector<sim::Event> out;
    for (const sim::Event& e : run.all(ev))
        if (frameOf(e) >= from) out.push_back(e);
    return out;
}

// Events of one kind in frames `from` to `to` (inclusive).
inline std::vector<sim::Event> within(const sim::Run& run, const char* ev, long long from, long long to) {
    std::vector<sim::Event> out;
    for (const sim::Event& e : since(run, ev, from))
        if (frameOf(e) <= to) out.push_back(e);
    return out;
}

inline std::vector<sim::Event> scenesOf(const sim::Run& run, const char* cls) {
    std::vector<sim::Event> out;
    for (const sim::Event& e : run.all("scene"))
        if (e["class"] == cls) out.push_back(e);
    return out;
}

inline std::vector<sim::Event> inputsOf(const sim::Run& run, const char* kind) {
    std::vector<sim::Event> out;
    for (const sim::Event& e : run.all("input"))
        if (e["kind"] == kind) out.push_back(e);
    return out;
}

inline int soundsOf(const std::vector<sim::Event>& sounds, const char* file) {
    int n = 0;
    for (const sim::Event& e : sounds) n += e["file"] == file;
    return n;
}

inline int bridgeCalls(const std::vector<sim::Event>& bridge, const char* method) {
    int n = 0;
    for (const sim::Event& e : bridge) n += e["method"] == method;
    return n;
}

// Nodes whose picture starts with `prefix` (for sprites whose frames cycle), in tree order.
inline std::vector<const sim::Event*> byPrefix(const sim::Event& tree, std::string prefix) {
    return sim::findNodes(tree, [prefix](const sim::Event& n) {
        return n.contains("file") && n["file"].is_string() &&
               std::string_view(n["file"].get_ref<const std::string&>()).starts_with(prefix);
    });
}

// One picture as a dump should show it.
struct PictureCase {
    int dump;                          // index into the run's dumps
    const char* picture;               // file prefix, since frame animations change the file
    double x, y;
    std::optional<double> scale{};     // both axes, unless `sy` differs
    std::optional<double> rotation{};  // degrees
    size_t nth = 0;                    // among the pictures with that prefix, in drawing order
    std::optional<double> sy{};
    std::optional<double> boxLeft{}, boxBottom{};   // the box's corner shows the anchor
};

inline void expectPictures(const std::vector<sim::Event>& dumps, std::span<const PictureCase> cases) {
    for (const PictureCase& c : cases) {
        ASSERT_LT(static_cast<size_t>(c.dump), dumps.size()) << c.picture;
        const auto found = byPrefix(dumps[c.dump]["tree"], c.picture);
        ASSERT_GT(found.size(), c.nth) << c.picture;
        const sim::Event& n = *found[c.nth];
        const std::string where = std::string(c.picture) + " in dump " + std::to_string(c.dump);
        EXPECT_TRUE(near(num(n, "x"), c.x) && near(num(n, "y"), c.y)) << where << " at " << n["x"] << ", " << n["y"];
        if (c.scale) {
            EXPECT_TRUE(near(num(n, "sx"), *c.scale) && near(num(n, "sy"), c.sy.value_or(*c.scale)))
                << where << " scaled " << n["sx"] << ", " << n["sy"];
        }
        if (c.rotation) {
            EXPECT_TRUE(near(num(n, "rot"), *c.rotation)) << where << " turned " << n["rot"];
        }
        if (c.boxLeft) {
            EXPECT_TRUE(near(n["box"][0].get<double>(), *c.boxLeft)) << where << " box " << n["box"];
        }
        if (c.boxBottom) {
            EXPECT_TRUE(near(n["box"][1].get<double>(), *c.boxBottom)) << where << " box " << n["box"];
        }
    }
}

}  // namespace menus_scenario
