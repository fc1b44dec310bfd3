// Speech for the voice placeholders, through espeak-ng run as a child process.
#include "speech.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "placeholder_files.h"
#include "sound_files.h"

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

namespace {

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
    std::error_code ec;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::filesystem::file_size(wavPath, ec) > 44;
}

}  // namespace

// The synthesizer writes WAV beside the clip (a hidden name no manifest uses); it is encoded
// and removed.
bool speakToMp3(const std::string& text, const std::string& mp3Path) {
    const std::filesystem::path clip(mp3Path);
    std::string hidden(1, '.');
    hidden += clip.filename().string();
    hidden += ".wav";
    const std::filesystem::path wav = clip.parent_path() / hidden;
    bool ok = speakToWav(text, wav.string());
    std::string bytes;
    if (ok) {
        std::ifstream in(wav, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::error_code ec;
    std::filesystem::remove(wav, ec);
    Pcm pcm;
    if (!ok || !readWav(bytes, pcm)) return false;
    const std::string mp3 = encodeMp3(pcm.samples, pcm.sampleRate);
    return !mp3.empty() && writeFile(mp3Path, mp3);
}

}  // namespace qvassets
