// The canvas and where the game's picture lies on it. The canvas fills the page at the screen's
// pixel ratio; the design picture keeps its aspect in the largest centred rectangle of the canvas
// (plain bars around it), and that rectangle is the director's frame. Page pixels are CSS pixels
// from the page's top left, as events and the page's hooks give them.
#pragma once

#include <optional>

#include "engine/geometry.h"
#include "render/letterbox.h"

namespace webhost {

struct CanvasView {
    int width = 0, height = 0;   // canvas pixels
    double pixelsPerPagePixel = 1;
    render::PixelRect picture;   // canvas pixels
};

const CanvasView& canvasView();
// Follows the canvas's size on the page; on a change sets the canvas's pixels and the frame and
// returns true.
bool fitCanvasView();

// A page point as a frame point (top-left origin), or nothing in a bar.
std::optional<qv::Vec2> pageToFrame(double pageX, double pageY);
qv::Vec2 pageToFrameClamped(double pageX, double pageY);   // held to the picture's edge
qv::Vec2 designToPage(qv::Vec2 design);                      // design points (origin bottom left)

}  // namespace webhost
