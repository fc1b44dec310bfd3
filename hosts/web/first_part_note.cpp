/*
 * Turns the note's first line into the frame that must wait for the rest of the pack.
 */
#include "hosts/web/first_part_note.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <string_view>

namespace webhost {

long long readHandOverFrame(const std::string& notePath) {
    constexpr long long kWaitFromStart = 1;
    constexpr std::string_view kKey = "hand-over ";
    std::ifstream note(notePath);
    std::string line;
    if (!std::getline(note, line) || !line.starts_with(kKey)) return kWaitFromStart;
    long long frame = -1;
    const char* first = line.data() + kKey.size();
    const char* last = line.data() + line.size();
    const auto [end, error] = std::from_chars(first, last, frame);
    // The number must fill the rest of the line, so "hand-over 12x" waits from the start. 0
    // becomes the largest frame number, which no frame reaches.
    if (error != std::errc{} || end != last || frame < 0) return kWaitFromStart;
    return frame == 0 ? std::numeric_limits<long long>::max() : frame;
}

}  // namespace webhost
