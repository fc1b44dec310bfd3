// The simulator's trace sink. The frame number and time come from the director at the moment
// of the event, so an event written between frames belongs to the last frame that ran.
// Lines are buffered here, not by stdio (which writes out a full buffer wherever a line stands):
// the buffer is written with SIGTERM and SIGINT held back, so a signal comes between two writes,
// and its handler writes what the buffer holds (whole lines) before the signal ends the process.
#include "hosts/sim/trace_writer.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "engine/director.h"
#include "engine/engine.h"

namespace simhost {

namespace {

// What the signal handler writes: the sink's buffer and how much of it is whole lines.
std::atomic<const char*> gLines{nullptr};
std::atomic<std::size_t> gLineBytes{0};
std::atomic<int> gFd{-1};
constexpr int kSignals[] = {SIGTERM, SIGINT};
struct sigaction gPrevious[2] = {};

void writeAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
}

// Async-signal-safe: write(2), sigaction and raise only.
void onSignal(int sig) {
    const int fd = gFd.load();
    if (const char* lines = gLines.load(); lines && fd >= 0) writeAll(fd, lines, gLineBytes.load());
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    ::sigaction(sig, &dfl, nullptr);
    ::raise(sig);
}

// SIGTERM and SIGINT held back for its lifetime.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t set;
        sigemptyset(&set);
        for (int sig : kSignals) sigaddset(&set, sig);
        ::pthread_sigmask(SIG_BLOCK, &set, &previous_);
    }
    ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

private:
    sigset_t previous_{};
};

}  // namespace

JsonLinesTrace::JsonLinesTrace(std::FILE* out, bool dropLog) : out_(out), dropLog_(dropLog) {
    pending_.reserve(kBufferBytes);
    gFd = ::fileno(out_);
    gLineBytes = 0;
    gLines = pending_.data();
    struct sigaction on {};
    on.sa_handler = onSignal;
    sigemptyset(&on.sa_mask);
    for (int i = 0; i < 2; ++i) ::sigaction(kSignals[i], &on, &gPrevious[i]);
}

JsonLinesTrace::~JsonLinesTrace() {
    flush();
    for (int i = 0; i < 2; ++i) ::sigaction(kSignals[i], &gPrevious[i], nullptr);
    gLines = nullptr;
    gFd = -1;
}

void JsonLinesTrace::event(const std::string& ev, const qv::Json::Object& fields) {
    if (dropLog_ && ev == "log") return;
    qv::Json::Object line;
    line.reserve(fields.size() + 3);
    line.emplace_back("f", qv::director().frameCount());
    line.emplace_back("t", qv::director().time());
    line.emplace_back("ev", ev);
    line.insert(line.end(), fields.begin(), fields.end());
    std::string text = qv::Json(std::move(line)).dump();
    text += '\n';
    put(text.data(), text.size());
}

// The buffer never grows past its capacity, so the handler's pointer stays good: a line that
// does not fit goes after a flush, and a line larger than the whole buffer goes straight out.
void JsonLinesTrace::put(const char* bytes, std::size_t size) {
    if (pending_.size() + size > pending_.capacity()) flush();
    if (size > pending_.capacity()) {
        const SignalsHeld held;
        std::fwrite(bytes, 1, size, out_);
        std::fflush(out_);
        return;
    }
    pending_.append(bytes, size);
    gLineBytes = pending_.size();   // after the line is whole
}

void JsonLinesTrace::flush() {
    if (pending_.empty()) return;
    const SignalsHeld held;
    std::fwrite(pending_.data(), 1, pending_.size(), out_);
    std::fflush(out_);
    pending_.clear();
    gLineBytes = 0;
}

}  // namespace simhost
