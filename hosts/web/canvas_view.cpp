// CanvasView: the canvas's pixels and the letterboxed picture on it.
#include "hosts/web/canvas_view.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace webhost {

namespace {
constexpr const char* kCanvas = "#canvas";
CanvasView gView;
}  // namespace

const CanvasView& canvasView() { return gView; }

// Sizes are held to at least 1 pixel, so a hidden or collapsed canvas still gives a usable size.
bool fitCanvasView() {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int w = std::max(1, static_cast<int>(std::lround(cssW * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(cssH * ratio)));
    if (w == gView.width && h == gView.height) return false;
    gView.width = w;
    gView.height = h;
    // Taken from the rounded width rather than the ratio: 333 page pixels at 1.5 round to 500
    // canvas pixels, so the factor is 500 / 333, about 1.5015, and page points line up with the
    // canvas.
    gView.pixelsPerPagePixel = cssW > 0 ? w / cssW : ratio;
    gView.picture = render::letterbox(w, h, qv::director().windowSize());
    emscripten_set_canvas_element_size(kCanvas, w, h);
    qv::director().setFrameSize({static_cast<float>(std::max(1, gView.picture.w)),
                                 static_cast<float>(std::max(1, gView.picture.h))});
    return true;
}

std::optional<qv::Vec2> pageToFrame(double pageX, double pageY) {
    const double k = gView.pixelsPerPagePixel;
    return render::framePoint(gView.picture, static_cast<float>(pageX * k), static_cast<float>(pageY * k));
}

qv::Vec2 pageToFrameClamped(double pageX, double pageY) {
    const double k = gView.pixelsPerPagePixel;
    return render::framePointClamped(gView.picture, static_cast<float>(pageX * k), static_cast<float>(pageY * k));
}

// Scales into the picture, turns y over, then divides by canvas pixels per page pixel. With a 400
// x 300 design, an 800 x 600 picture at (100, 0) and a factor of 2, design (200, 150) is canvas
// (500, 300) and page (250, 150).
qv::Vec2 designToPage(qv::Vec2 design) {
    const qv::Size d = qv::director().windowSize();
    const render::PixelRect& p = gView.picture;
    const double k = gView.pixelsPerPagePixel;
    return {static_cast<float>((p.x + design.x / d.width * p.w) / k),
            static_cast<float>((p.y + (1 - design.y / d.height) * p.h) / k)};
}

}  // namespace webhost
