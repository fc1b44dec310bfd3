// Canvas renderer: scene graph -> 2D context calls. Every node is drawn in its own space under
// its full transform (anchor, scale, rotation, parents) set on the context; pictures, text and
// particle dots are drawn with their rows running down, so a node's space is flipped for them.
// Limits of the 2D context: a sprite's colour tint is not applied (the game tints none) and a
// particle picture keeps its own colours (only its alpha fades).
#include "hosts/web/canvas_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/globals.h"
#include "engine/draw_order.h"
#include "engine/engine.h"
#include "hosts/web/browser.h"

namespace webhost {

namespace {

constexpr float kDesignW = 1024, kDesignH = 768;
constexpr float kPi = 3.14159265358979f;

void setTransform(const qv::Affine& m) { qvjs_setTransform(m.a, m.b, m.c, m.d, m.tx, m.ty); }

// Node space with y running down from the top of an h-high rectangle: how pictures lie.
qv::Affine rowsDown(const qv::Affine& toScreen, float h) {
    return toScreen * qv::Affine::translation(0, h) * qv::Affine::scaling(1, -1);
}

// Design points about the screen centre scaled by s.
int channel(float c) { return static_cast<int>(std::clamp(c, 0.0f, 1.0f) * 255); }

void fillBlack(int width, int height, float alpha) {
    qvjs_setTransform(1, 0, 0, 1, 0, 0);
    qvjs_setAlpha(alpha);
    qvjs_fillRect(static_cast<float>(width), static_cast<float>(height), 0, 0, 0);
}

void drawPicture(const std::string& file, const qv::Affine& toScreen, qv::Size size, float alpha) {
    const qv::Picture* pic = qv::pictures().get(file);
    if (!pic || size.width <= 0 || size.height <= 0) return;
    setTransform(rowsDown(toScreen, size.height));
    qvjs_setAlpha(alpha);
    qvjs_drawPicture(pic->path.c_str(), size.width, size.height);
}

void drawParticles(const qv::ParticleSystem& ps, const qv::Affine& toScreen, float alpha) {
    const qv::ParticleConfig& cfg = ps.config();
    const qv::Picture* pic = cfg.textureFile.empty() ? nullptr : qv::pictures().get(cfg.textureFile);
    qvjs_setAdditive(cfg.additive);
    for (const qv::Particle& p : ps.particles()) {
        if (p.size <= 0) continue;
        const qv::Affine local = qv::Affine::translation(p.pos.x, p.pos.y) * qv::Affine::rotationClockwise(p.spin) *
                                 qv::Affine::translation(-p.size / 2, -p.size / 2);
        setTransform(rowsDown(toScreen * local, p.size));
        qvjs_setAlpha(std::clamp(p.color[3], 0.0f, 1.0f) * alpha);
        if (!pic || !qvjs_drawPicture(pic->path.c_str(), p.size, p.size))
            qvjs_drawDot(p.size, channel(p.color[0]), channel(p.color[1]), channel(p.color[2]));
    }
    qvjs_setAdditive(0);
}

void drawContent(const qv::Node& node, const qv::Affine& toScreen, float alpha) {
    const float a = alpha * node.opacity() / 255.0f;
    const qv::Size size = node.contentSize();
    if (auto* sprite = dynamic_cast<const qv::Sprite*>(&node)) {
        if (sprite->hasPicture()) drawPicture(sprite->file(), toScreen, size, a);
    } else if (auto* item = dynamic_cast<const qv::MenuItem*>(&node)) {
        drawPicture(item->file(), toScreen, size, a);
    } else if (auto* label = dynamic_cast<const qv::Label*>(&node)) {
        if (label->fontPath().empty() || size.width <= 0 || size.height <= 0) return;
        const qv::Affine m = rowsDown(toScreen, size.height);
        const float pixelsPerPoint = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
        setTransform(m);
        qvjs_setAlpha(a);
        const qv::Color3 c = label->color();
        qvjs_drawText(label->fontPath().c_str(), label->fontSize(), label->text().c_str(), c.r, c.g, c.b, size.width,
                      size.height, pixelsPerPoint);
    } else if (auto* colour = dynamic_cast<const qv::ColorLayer*>(&node)) {
        if (a <= 0) return;
        setTransform(toScreen);
        qvjs_setAlpha(a);
        const qv::Color3 c = colour->color();
        qvjs_fillRect(size.width, size.height, c.r, c.g, c.b);
    } else if (auto* ps = dynamic_cast<const qv::ParticleSystem*>(&node)) {
        drawParticles(*ps, toScreen, a);
    }
}

void drawNode(const qv::Node& root, const qv::Affine& designToScreen, float alpha) {
    qv::visitInDrawOrder(root, designToScreen,
                         [alpha](const qv::Node& node, const qv::Affine& toScreen) { drawContent(node, toScreen, alpha); });
}

// The strip the scale answer leaves free at the bottom, where the Android side shows its banner.
void drawBannerStrip(int width, int height) {
    if (scale_view >= 1.0f || scale_view <= 0.0f) return;
    const float strip = height * (1.0f - scale_view);
    qvjs_setTransform(1, 0, 0, 1, 0, height - strip);
    qvjs_setAlpha(1);
    qvjs_fillRect(static_cast<float>(width), strip, 40, 60, 110);
    qvjs_setTransform(1, 0, 0, 1, width / 4.0f, height - strip * 0.75f);
    qvjs_fillRect(width / 2.0f, strip / 2, 70, 95, 150);
}

}  // namespace

void drawFrame(int width, int height) {
    qvjs_beginFrame(width, height);
    const qv::Size design = qv::director().windowSize();
    const float sx = width / std::max(1.0f, design.width), sy = height / std::max(1.0f, design.height);
    const qv::Affine designToScreen{sx, 0, 0, -sy, 0, static_cast<float>(height)};

    const qv::ActiveTransition* t = qv::director().transition();
    if (!t) {
        if (const qv::Scene* scene = qv::director().runningScene()) drawNode(*scene, designToScreen, 1);
    } else {
        const float p = t->progress();
        switch (t->spec.kind) {
        case qv::TransitionKind::Fade:   // through black: out in the first half, in during the second
            if (p < 0.5f) {
                if (t->from) drawNode(*t->from, designToScreen, 1);
                fillBlack(width, height, p * 2);
            } else {
                if (t->to) drawNode(*t->to, designToScreen, 1);
                fillBlack(width, height, (1 - p) * 2);
            }
            break;
        case qv::TransitionKind::ProgressInOut:   // the old scene shrinks away, the new one grows in
            if (t->from) drawNode(*t->from, qv::scaledAboutCentre(designToScreen, 1 - p, {kDesignW, kDesignH}), 1);
            if (t->to) drawNode(*t->to, qv::scaledAboutCentre(designToScreen, p, {kDesignW, kDesignH}), 1);
            break;
        case qv::TransitionKind::RadialCW:   // the new scene revealed by a clock hand from twelve
            if (t->from) drawNode(*t->from, designToScreen, 1);
            if (t->to) {
                qvjs_save();
                qvjs_clipPie(width / 2.0f, height / 2.0f, std::hypot(width / 2.0f, height / 2.0f) + 2,
                             p * 2 * kPi);
                fillBlack(width, height, 1);
                drawNode(*t->to, designToScreen, 1);
                qvjs_restore();
            }
            break;
        case qv::TransitionKind::None:
            if (t->to) drawNode(*t->to, designToScreen, 1);
            break;
        }
    }
    drawBannerStrip(width, height);
}

}  // namespace webhost
