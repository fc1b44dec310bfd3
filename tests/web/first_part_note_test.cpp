// The note of the pack's first part: the frame that needs the rest, and what an unreadable note
// means (wait for the rest from the first frame, never run into a scene without its files).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "hosts/web/first_part_note.h"

namespace {

constexpr long long kNever = std::numeric_limits<long long>::max();

TEST(FirstPartNote, TheHandOverFrameOrWaitingFromTheStart) {
    const struct {
        const char* text;
        long long frame;
    } kCases[] = {
        {"hand-over 600\nBird-1.png\nboy1.png\n", 600},
        {"hand-over 600", 600},
        {"hand-over 0\nLoading_Background.png\n", kNever},   // one scene: nothing to wait for
        {"", 1},
        {"Bird-1.png\nhand-over 600\n", 1},
        {"hand-over \n", 1},
        {"hand-over -5\n", 1},
        {"hand-over 60x\n", 1},
        {"hand-over 1e3\n", 1},
        {"hand-over 99999999999999999999999\n", 1},
        {"handover 600\n", 1},
    };
    const std::filesystem::path note = std::filesystem::temp_directory_path() / "quenvale-first-part-note.txt";
    for (const auto& c : kCases) {
        std::ofstream(note, std::ios::binary) << c.text;
        EXPECT_EQ(webhost::readHandOverFrame(note.string()), c.frame) << c.text;
    }
    std::filesystem::remove(note);
    EXPECT_EQ(webhost::readHandOverFrame(note.string()), 1) << "no note";
}

}  // namespace
