// The web host's drawing: the frame composition of render/ (the running scene or a transition,
// the banner strip, the letterbox bars) on the page's canvas through the browser's 2D context;
// what is not decoded yet, or cannot be, is skipped.
#pragma once

namespace webhost {

void drawFrame(int width, int height);   // canvas pixels

}  // namespace webhost
