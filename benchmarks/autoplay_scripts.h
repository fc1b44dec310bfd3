// The autoplay scripts read and checked once, screenshots left out, for benchmarks that play them
// in process.
#pragma once

#include <string>
#include <vector>

#include "hosts/sim/script.h"

namespace bench {

struct AutoplayScript {
    std::string name;
    std::vector<simhost::Command> commands;
};

std::vector<AutoplayScript> loadAutoplayScripts();   // those that parse, in autoplayScripts() order

}  // namespace bench
