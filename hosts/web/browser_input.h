// Browser input: the mouse and the touch screen are the one finger, Escape, Backspace and the
// browser's Back button are the back key, and the page being hidden or shown is the app going to
// the background and coming back. Touches and keys are queued as they arrive and delivered at
// the next frame, as on every host.
#pragma once

#include <functional>

namespace webhost {

// `onShown` runs when the page is shown again (the frame clock restarts there).
void installInput(std::function<void()> onShown);
void deliverBackPresses();   // each frame: Back button presses since the last one

}  // namespace webhost
