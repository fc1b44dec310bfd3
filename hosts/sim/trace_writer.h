// The simulator's trace sink: JSON Lines, one event a line, each starting with the frame number
// `f`, the game time `t` and the kind `ev`, then the event's own fields in their order.
// The file only ever holds whole lines: lines gather in a buffer that goes out whole (when it
// is full, on flush(), and on SIGTERM or SIGINT, after which the signal ends the process as it
// would have). A crash loses the lines still in the buffer, never half of one.
#pragma once

#include <cstdio>
#include <string>

#include "engine/trace.h"

namespace simhost {

class JsonLinesTrace final : public qv::TraceSink {
public:
    JsonLinesTrace(std::FILE* out, bool dropLog);   // the one sink the signals write out
    ~JsonLinesTrace() override;                     // flushes
    JsonLinesTrace(const JsonLinesTrace&) = delete;
    JsonLinesTrace& operator=(const JsonLinesTrace&) = delete;

    void event(const std::string& ev, const qv::Json::Object& fields) override;
    void flush();   // the buffered lines to the file, then fflush

    static constexpr std::size_t kBufferBytes = 64 * 1024;

private:
    void put(const char* bytes, std::size_t size);

    std::FILE* out_ = nullptr;   // not owned
    bool dropLog_ = false;       // --no-log: `log` events are left out
    std::string pending_;        // whole lines; its capacity is fixed, so a signal can read it
};

}  // namespace simhost
