// Geometry: rectangle tests and affine transform algebra.
// Empty rectangles (zero width or height) contain nothing and meet nothing: a node shrunk to
// scale 0 or a sprite without a picture is never hit.
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv {

bool Rect::contains(Vec2 p) const {
    if (isEmpty()) return false;
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
}

bool Rect::intersects(const Rect& o) const {
    if (isEmpty() || o.isEmpty()) return false;
    return minX() <= o.maxX() && o.minX() <= maxX() && minY() <= o.maxY() && o.minY() <= maxY();
}

Affine Affine::operator*(const Affine& r) const {
    return {a * r.a + c * r.b,  b * r.a + d * r.b,
            a * r.c + c * r.d,  b * r.c + d * r.d,
            a * r.tx + c * r.ty + tx,  b * r.tx + d * r.ty + ty};
}

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) return {};
    const float inv = 1 / det;
    return {d * inv, -b * inv, -c * inv, a * inv,
            (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect Affine::applyToRect(const Rect& r) const {
    const Vec2 corners[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                             apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec2& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // An empty source stays empty: a 0-wide sprite rotated by 90 degrees is still never hit.
    if (r.isEmpty()) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

// y grows upwards, so clockwise turns +x towards -y.
Affine Affine::rotationClockwise(float degrees) {
    const double rad = degrees * std::numbers::pi / 180.0;
    const float cs = static_cast<float>(std::cos(rad));
    const float sn = static_cast<float>(std::sin(rad));
    return {cs, -sn, sn, cs, 0, 0};
}

}  // namespace qv
