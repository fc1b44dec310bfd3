// The note of the pack's first part (split_pack.py writes it): "hand-over FRAME" on its first
// line, the frame in which the first scene hands over to the next (0: it never does), then the
// first part's files.
#pragma once

#include <string>

namespace webhost {

// The first frame that needs the rest of the pack. Without a readable note it is unknown, and
// so the first frame: the game waits for the rest from the start.
long long readHandOverFrame(const std::string& notePath);

}  // namespace webhost
