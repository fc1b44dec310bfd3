// The web host's drawing: the director's running scene, or a transition in progress, on the
// page's canvas through the browser's 2D context, with the design space stretched to the canvas
// (exact fit). Same drawing order and transitions as render/ in the other hosts; what is not
// decoded yet, or cannot be, is skipped.
#pragma once

namespace webhost {

void drawFrame(int width, int height);   // canvas pixels

}  // namespace webhost
