// The screens the benchmarks measure, each with the script that brings a fresh scene of it to
// its busiest state and the script played while measuring (a child playing it as the hints show).
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "benchmarks/game_driver.h"

namespace qv { class Scene; }

namespace bench {

struct ScreenCase {
    const char* name;                          // benchmark label
    std::unique_ptr<qv::Scene> (*make)();      // a fresh scene of the screen
    const char* setup;                         // script text: fresh scene -> busiest state
    const char* play;                          // script text measured frame by frame
};

std::span<const ScreenCase> screenCases();

// A screen case with its scripts expanded once, for benchmarks that replay it many times.
struct PreparedScreen {
    explicit PreparedScreen(const ScreenCase& sc)
        : screen(sc), setup(expandScript(sc.setup)), play(expandScript(sc.play)) {}
    // A fresh scene of the screen, brought to its busiest state.
    void reset(GameDriver& game) const {
        game.show(screen.make());
        for (const FrameInput& f : setup) game.runFrame(f);
    }
    const ScreenCase& screen;
    std::vector<FrameInput> setup, play;
};

}  // namespace bench
