// Fuzz target: the simulator's script reader. Every script is either refused with a line
// number or gives commands whose arguments are in range (finite numbers, counts the session
// can run).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "hosts/sim/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const simhost::ScriptResult result = simhost::parseScript(std::string(reinterpret_cast<const char*>(data), size));
    if (!result.ok()) {
        if (result.error.rfind("line ", 0) != 0) abort();
        return 0;
    }
    for (const simhost::Command& c : result.commands) {
        if (c.line <= 0) abort();
        if (!std::isfinite(c.x1) || !std::isfinite(c.y1) || !std::isfinite(c.x2) || !std::isfinite(c.y2) ||
            !std::isfinite(c.value))
            abort();
        if (c.count < 0) abort();
        if (c.op == simhost::Op::Wait && c.value < 0) abort();
        if (c.op == simhost::Op::Screenshot && c.file.empty()) abort();
    }
    return 0;
}
