// Debug log: each formatted line becomes a `log` trace event, and is echoed to standard error
// when a host asks for it.
#include "engine/log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/trace.h"

namespace qv {

namespace {

bool gEcho = false;

std::string format(const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    char small[256];
    const int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0) return {};
    if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), fmt, args);
    big.resize(static_cast<size_t>(n));
    return big;
}

void write(LogPriority prio, const char* tag, const std::string& text) {
    if (gEcho) std::fprintf(stderr, "%s/%s: %s\n", priorityLetter(prio), tag, text.c_str());
    trace::emit("log", {{"prio", priorityLetter(prio)}, {"tag", tag}, {"text", text}});
}

}  // namespace

const char* priorityLetter(LogPriority p) {
    switch (p) {
    case LogPriority::Verbose: return "V";
    case LogPriority::Debug: return "D";
    case LogPriority::Info: return "I";
    case LogPriority::Warn: return "W";
    case LogPriority::Error: return "E";
    }
    return "D";
}

void logPrint(LogPriority prio, const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const std::string text = format(fmt, args);
    va_end(args);
    write(prio, tag ? tag : "", text);
}

void logDebug(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const std::string text = format(fmt, args);
    va_end(args);
    write(LogPriority::Debug, "quenvale", text);
}

void setLogEcho(bool on) { gEcho = on; }

}  // namespace qv
