// Small placeholder files: short tones, particle bursts that remove themselves, and the font.
// A tone is a WAV file even under an .mp3 name: players detect the format from the content.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qvassets {

std::string toneWav(std::string_view name);          // 0.15 s mono tone, pitch derived from the name
std::string burstPlist(std::string_view name);       // 0.4 s burst, colour derived from the name
bool writeFile(const std::string& path, std::string_view bytes);

}  // namespace qvassets
