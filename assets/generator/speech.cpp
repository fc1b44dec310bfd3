// Speech for the voice placeholders, through espeak-ng run as a child process.
#include "speech.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

extern char** environ;

namespace qvassets {

namespace {
constexpr const char* kSynth = "espeak-ng";
}

bool speechAvailable() {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && ::access((std::filesystem::path(dir) / kSynth).c_str(), X_OK) == 0) return true;
    return false;
}

bool speakToWav(const std::string& text, const std::string& wavPath) {
    // A text that starts with '-' would read as an option: a leading blank is spoken the same.
    const std::string said = text.starts_with('-') ? " " + text : text;
    std::vector<std::string> args = {kSynth, "-s", "150", "-w", wavPath, said};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, kSynth, nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::filesystem::file_size(wavPath) > 44;
}

}  // namespace qvassets
