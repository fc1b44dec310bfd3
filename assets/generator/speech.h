// Speech for the voice placeholders: the clip's file name read aloud by espeak-ng, when it is
// installed, as an MP3 file. The text goes to the synthesizer as one argument (no shell), so a name cannot
// change what runs.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace qvassets {

// What a clip says, from its file name: "hello,can i help you.mp3" -> "hello, can I help you".
inline std::string spokenText(std::string_view fileName) {
    std::string spaced;
    for (char c : fileName.substr(0, fileName.rfind('.'))) {
        spaced += (c == '_' || c == '-') ? ' ' : c;
        if (c == ',') spaced += ' ';
    }
    std::istringstream words(spaced);
    std::string text;
    for (std::string w; words >> w;) {
        if (!text.empty()) text += ' ';
        text += w == "i" ? "I" : w;
    }
    return text;
}

bool speechAvailable();                                          // espeak-ng found on PATH
bool speakToMp3(const std::string& text, const std::string& mp3Path);   // false: no speech written

}  // namespace qvassets
