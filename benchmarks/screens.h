// The screens the benchmarks measure, each with the script that brings a fresh scene of it to
// its busiest state and the script played while measuring (a child playing it as the hints show).
#pragma once

#include <memory>
#include <span>

namespace qv { class Scene; }

namespace bench {

struct ScreenCase {
    const char* name;                          // benchmark label
    std::unique_ptr<qv::Scene> (*make)();      // a fresh scene of the screen
    const char* setup;                         // script text: fresh scene -> busiest state
    const char* play;                          // script text measured frame by frame
};

std::span<const ScreenCase> screenCases();

}  // namespace bench
