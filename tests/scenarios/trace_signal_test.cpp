// The trace of a simulator stopped by SIGTERM or SIGINT in the middle of a run: the signal still
// ends the process, and the trace holds whole lines only, each a JSON object, frames in order.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(TraceOnSignal, StoppedMidRunTheTraceEndsOnAWholeLine) {
    std::string pattern = (fs::temp_directory_path() / "quenvale-trace-signal-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    std::ofstream(dir / "long.qvs") << "wait 100000\n";   // some 6 million frames: stopped long before
    const struct {
        int signal;
        std::uintmax_t after;   // bytes of trace written before the signal
    } cases[] = {{SIGTERM, 1}, {SIGTERM, 300'000}, {SIGINT, 1}, {SIGINT, 300'000}, {SIGTERM, 3'000'000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.signal)) + " after " + std::to_string(c.after) + " bytes");
        const fs::path trace = dir / "trace.jsonl";
        fs::remove(trace);
        // A cross build's simulator runs under the tests' emulator (its words first).
        std::vector<std::string> words;
        std::istringstream emulator(QV_SIM_EMULATOR);
        for (std::string w; emulator >> w;) words.push_back(w);
        words.insert(words.end(), {QV_SIM_BINARY, "--trace", trace.string(), (dir / "long.qvs").string()});
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            execv(argv[0], argv.data());
            _exit(127);
        }
        int status = 0;
        std::error_code ec;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (fs::file_size(trace, ec) >= c.after && !ec) {
                kill(pid, c.signal);
                waitpid(pid, &status, 0);
                break;
            }
            usleep(200);
        }
        ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before the signal, status " << status;
        EXPECT_EQ(WTERMSIG(status), c.signal);

        std::ifstream in(trace, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_GE(text.size(), c.after);
        EXPECT_EQ(text.back(), '\n') << "cut inside a line: ..." << text.substr(text.size() - std::min<size_t>(80, text.size()));
        long long lastFrame = 0;
        size_t lines = 0;
        for (size_t at = 0; at < text.size();) {
            const size_t end = std::min(text.find('\n', at), text.size());
            const nlohmann::json event = nlohmann::json::parse(text.substr(at, end - at), nullptr, false);
            ASSERT_TRUE(event.is_object()) << "line " << lines + 1 << ": " << text.substr(at, std::min<size_t>(end - at, 120));
            ASSERT_GE(event["f"].get<long long>(), lastFrame);
            lastFrame = event["f"].get<long long>();
            ++lines;
            at = end + 1;
        }
    }
    fs::remove_all(dir);
}

}  // namespace
