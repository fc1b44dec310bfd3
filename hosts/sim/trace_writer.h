// The simulator's trace sink: JSON Lines, one event a line, each starting with the frame number
// `f`, the game time `t` and the kind `ev`, then the event's own fields in their order.
#pragma once

#include <cstdio>
#include <string>

#include "engine/trace.h"

namespace simhost {

class JsonLinesTrace final : public qv::TraceSink {
public:
    JsonLinesTrace(std::FILE* out, bool dropLog) : out_(out), dropLog_(dropLog) {}
    void event(const std::string& ev, const qv::Json::Object& fields) override;

private:
    std::FILE* out_ = nullptr;   // not owned
    bool dropLog_ = false;       // --no-log: `log` events are left out
};

}  // namespace simhost
