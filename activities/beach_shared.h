// Small helpers the three beach scenes share: a picture file from a numbered pattern, and a
// sequence of a single step (the game wraps some lone actions in one).
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace beach {

// The file made from a printf pattern with one %d.
inline std::string numbered(const char* pattern, int n) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

inline qv::ActionPtr oneStep(qv::ActionPtr step) {
    std::vector<qv::ActionPtr> steps;
    steps.push_back(std::move(step));
    return qv::act::sequence(std::move(steps));
}

}  // namespace beach
