// What the beach scenario tests share: the way into the burger behind the rate-us gate, and
// small readers of the trace (touch-downs, bridge calls, sounds, a sprite by its picture pattern).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "tests/scenarios/level_path.h"
#include "tests/scenarios/sim_harness.h"

namespace beach_scenario {

// Level 5 from launch: its first tap opens the rate-us popup, the rate button unlocks it, and
// the second tap fades into the burger (the scene is about 1.2 s old at the end).
inline std::string scriptToBurger() {
    return sim::scriptToLevel(5) +
           "# the popup's rate button unlocks level 5\n"
           "tap-on Setting_Rate-Us.png\nwait 0.5\n"
           "tap-on Level_5.png\nwait 1.2\n";
}

struct Down {
    long frame = 0;
    double x = 0, y = 0;
    bool delivered = false;
};

// Every touch-down of the run, in order.
inline std::vector<Down> downs(const sim::Run& run) {
    std::vector<Down> out;
    for (const auto& e : run.all("input"))
        if (e["kind"] == "down") out.push_back({e["f"].get<long>(), e["x"].get<double>(), e["y"].get<double>(), e["delivered"].get<bool>()});
    return out;
}

// Frames in which the bridge method was called.
inline std::vector<long> bridgeCalls(const sim::Run& run, const std::string& method) {
    std::vector<long> frames;
    for (const auto& e : run.all("bridge"))
        if (e["method"] == method) frames.push_back(e["f"].get<long>());
    return frames;
}

inline std::vector<sim::Event> sounds(const sim::Run& run, const std::string& file) {
    std::vector<sim::Event> out;
    for (const auto& e : run.all("sound"))
        if (e["file"] == file) out.push_back(e);
    return out;
}

inline long sceneFrame(const sim::Run& run, const std::string& cls) {
    for (const auto& e : run.all("scene"))
        if (e["class"] == cls) return e["f"].get<long>();
    return -1;
}

// The first sprite whose picture starts with `prefix` (the part of a pattern before its number).
inline const sim::Event* byPrefix(const sim::Event& tree, const std::string& prefix) {
    return sim::findNode(tree, [&](const sim::Event& n) { return n.value("file", "").rfind(prefix, 0) == 0; });
}

// The pictures of a screen's sprites in drawing order (the screen's layer found by its class).
inline std::vector<std::string> drawingOrder(const sim::Event& tree, const std::string& cls) {
    std::vector<std::string> files;
    if (const sim::Event* layer = sim::findByClass(tree, cls))
        for (const auto& child : (*layer)["children"])
            if (child["type"] == "sprite") files.push_back(child.value("file", ""));
    return files;
}

// Whether files[i] starts with prefixes[i] for every i (a pattern's part before its number stands
// for any picture of it).
inline bool startsWithEach(const std::vector<std::string>& files, const std::vector<std::string>& prefixes) {
    if (files.size() < prefixes.size()) return false;
    for (size_t i = 0; i < prefixes.size(); ++i)
        if (files[i].rfind(prefixes[i], 0) != 0) return false;
    return true;
}

inline std::string numbered(const char* pattern, int n) {
    char name[160];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

inline std::string tap(double x, double y) { return "tap " + std::to_string(x) + " " + std::to_string(y) + "\n"; }

}  // namespace beach_scenario
