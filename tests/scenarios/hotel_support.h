// Small look-ups the hotel scenarios share: the frame a scene started in, a sprite by its
// picture, and where the settings panel's menu button stands (710 folded, 590 folded out down).
#pragma once

#include <string>

#include "tests/scenarios/sim_harness.h"

namespace hotel {

inline long sceneFrame(const sim::Run& run, const std::string& cls) {
    for (const auto& e : run.all("scene"))
        if (e["class"] == cls) return e["f"].get<long>();
    return -1;
}

// The first node showing `file`, or an empty object (whose fields read as absent).
inline const sim::Event& node(const sim::Event& tree, const std::string& file) {
    static const sim::Event none = sim::Event::object();
    const auto* n = sim::findByFile(tree, file);
    return n ? *n : none;
}

inline double menuButtonY(const sim::Event& tree) {
    const auto* menu = sim::findNode(tree, [](const sim::Event& n) {
        if (n.value("type", "") != "menu") return false;
        for (const auto& c : n["children"])
            if (c.value("file", "") == "Setting_Menu.png") return true;
        return false;
    });
    return menu ? (*menu)["y"].get<double>() : -1;
}

}  // namespace hotel
