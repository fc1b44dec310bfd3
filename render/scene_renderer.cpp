// SceneRenderer: scene graph -> textured quads, so every node's full affine transform (anchor,
// scale, rotation, parents) is drawn exactly: upright and quarter-turned ones as blits, any other
// turn as triangles through SDL_RenderGeometry.
#include "render/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/draw_order.h"

namespace render {

namespace {

constexpr float kPi = 3.14159265358979f;

// An opaque picture is copied without blending (TextureStore); drawn translucent, it blends.
class TranslucentScope {
public:
    TranslucentScope(SDL_Texture* tex, Uint8 alpha) {
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        if (tex && alpha < 255 && SDL_GetTextureBlendMode(tex, &mode) == 0 && mode == SDL_BLENDMODE_NONE) {
            tex_ = tex;
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        }
    }
    ~TranslucentScope() {
        if (tex_) SDL_SetTextureBlendMode(tex_, SDL_BLENDMODE_NONE);
    }
    TranslucentScope(const TranslucentScope&) = delete;
    TranslucentScope& operator=(const TranslucentScope&) = delete;

private:
    SDL_Texture* tex_ = nullptr;
};

// Whether p and q are zero next to r and s (float noise of a cosine of 90 degrees, ~1e-8).
bool nearZero(float p, float q, float r, float s) {
    const float scale = std::fabs(r) + std::fabs(s);
    return std::fabs(p) <= 1e-6f * scale && std::fabs(q) <= 1e-6f * scale;
}

// The top-left u1 x v1 of a texture, in texels: what a texture-only swap keeps showing.
SDL_Rect keptPart(SDL_Texture* tex, float u1, float v1) {
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    return {0, 0, std::max(1, static_cast<int>(std::lround(u1 * tw))), std::max(1, static_cast<int>(std::lround(v1 * th)))};
}

// One tinted blit, turned clockwise by `angle` degrees about its centre and mirrored as asked.
// The texture is shared: its colour and alpha modulation are put back (particles tint by vertex).
void blit(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color color, double angle,
          SDL_RendererFlip flip) {
    SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(tex, color.a);
    if (angle == 0 && flip == SDL_FLIP_NONE) SDL_RenderCopyF(r, tex, &src, &dst);
    else SDL_RenderCopyExF(r, tex, &src, &dst, angle, nullptr, flip);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
}

SDL_Color tint(qv::Color3 c, float alpha) {
    return SDL_Color{c.r, c.g, c.b, static_cast<Uint8>(std::clamp(alpha, 0.0f, 1.0f) * 255)};
}

// Design points about the screen centre scaled by s, then to pixels.
}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
}

SceneRenderer::~SceneRenderer() {
    if (target_) SDL_DestroyTexture(target_);
}

void SceneRenderer::drawFrame() {
    textures_.beginFrame();
    current_ = {};
    lastTexture_ = nullptr;
    drawComposed();
    last_ = current_;
}

void SceneRenderer::counted(SDL_Texture* tex) {
    ++current_.drawCalls;
    if (tex && tex != lastTexture_) ++current_.textureSwitches;
    if (tex) lastTexture_ = tex;
}

void SceneRenderer::releaseUndrawnTextures() { textures_.releaseUnused(); }

void SceneRenderer::drawComposed() {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const qv::Size design = qv::director().windowSize();
    const float sx = width_ / std::max(1.0f, design.width), sy = height_ / std::max(1.0f, design.height);
    const qv::Affine designToScreen{sx, 0, 0, -sy, 0, static_cast<float>(height_)};

    const qv::ActiveTransition* t = qv::director().transition();
    if (!t) {
        if (const qv::Scene* scene = qv::director().runningScene()) drawScene(*scene, designToScreen, 1);
        return;
    }
    const float p = t->progress();
    switch (t->spec.kind) {
    case qv::TransitionKind::Fade:   // through black: out in the first half, in during the second
        if (p < 0.5f) {
            if (t->from) drawScene(*t->from, designToScreen, 1);
            fillBlack(p * 2);
        } else {
            if (t->to) drawScene(*t->to, designToScreen, 1);
            fillBlack((1 - p) * 2);
        }
        break;
    case qv::TransitionKind::ProgressInOut:   // the old scene shrinks away, the new one grows in
        if (t->from) drawScene(*t->from, qv::scaledAboutCentre(designToScreen, 1 - p, design), 1);
        if (t->to) drawScene(*t->to, qv::scaledAboutCentre(designToScreen, p, design), 1);
        break;
    case qv::TransitionKind::RadialCW:
        if (t->from) drawScene(*t->from, designToScreen, 1);
        drawRadial(*t, designToScreen);
        break;
    case qv::TransitionKind::None:
        if (t->to) drawScene(*t->to, designToScreen, 1);
        break;
    }
}

void SceneRenderer::drawScene(const qv::Node& scene, const qv::Affine& designToScreen, float alpha) {
    qv::visitInDrawOrder(scene, designToScreen,
                         [&](const qv::Node& node, const qv::Affine& toScreen) { drawContent(node, toScreen, alpha); });
}

void SceneRenderer::drawContent(const qv::Node& node, const qv::Affine& toScreen, float alpha) {
    const float a = alpha * node.opacity() / 255.0f;
    const qv::Size size = node.contentSize();
    if (auto* sprite = dynamic_cast<const qv::Sprite*>(&node)) {
        const qv::Picture* pic = sprite->hasPicture() ? qv::pictures().get(sprite->file()) : nullptr;
        SDL_Texture* tex = pic ? textures_.picture(pic->path) : nullptr;
        if (!tex || size.width <= 0 || size.height <= 0) return;
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        // A texture-only swap keeps the built rectangle: show that much of the new picture.
        drawQuad(tex, toScreen, size.width, size.height, tint(sprite->color(), a),
                 std::min(1.0f, size.width / std::max(1, tw)), std::min(1.0f, size.height / std::max(1, th)));
    } else if (auto* item = dynamic_cast<const qv::MenuItem*>(&node)) {
        const qv::Picture* pic = qv::pictures().get(item->file());
        if (SDL_Texture* tex = pic ? textures_.picture(pic->path) : nullptr)
            drawQuad(tex, toScreen, size.width, size.height, tint({}, a));
    } else if (auto* label = dynamic_cast<const qv::Label*>(&node)) {
        int w = 0, h = 0;
        SDL_Texture* tex = label->fontPath().empty()
                               ? nullptr
                               : textures_.text(label->fontPath(), label->fontSize(), label->text(), label->color(), &w, &h);
        if (tex && size.width > 0 && size.height > 0) drawQuad(tex, toScreen, size.width, size.height, tint({}, a));
    } else if (auto* colour = dynamic_cast<const qv::ColorLayer*>(&node)) {
        if (a > 0) drawQuad(nullptr, toScreen, size.width, size.height, tint(colour->color(), a));
    } else if (auto* ps = dynamic_cast<const qv::ParticleSystem*>(&node)) {
        drawParticles(*ps, toScreen, a);
    }
}

// The node-space rectangle (0,0)-(w,h) under `toScreen`; texture v runs downwards.
// A rectangle that stays axis-aligned on screen (no rotation: nearly every node) is a blit,
// which the software renderer does many times faster than two textured triangles. So is one
// turned by a quarter: SDL takes two triangles that form an upright rectangle for a blit, and
// draws a quarter turn as a mirror image.
// Important: SDL's software renderer crashes on a textured triangle covering much of the target
// (seen with a 1024 x 768 picture drawn 1:1 on a 1024 x 768 canvas), so a large quad is drawn
// as a grid of smaller ones, each under kMaxTilePixels on screen.
void SceneRenderer::drawQuad(SDL_Texture* tex, const qv::Affine& toScreen, float w, float h, SDL_Color color,
                             float u1, float v1) {
    const TranslucentScope translucent(tex, color.a);
    if (nearZero(toScreen.b, toScreen.c, toScreen.a, toScreen.d)) return drawRect(tex, toScreen, w, h, color, u1, v1);
    if (tex && nearZero(toScreen.a, toScreen.d, toScreen.b, toScreen.c)) return drawQuarterTurn(tex, toScreen, w, h, color, u1, v1);
    constexpr float kMaxTilePixels = 1 << 17;
    const float screenArea = std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c) * w * h;
    const int n = std::clamp(static_cast<int>(std::ceil(std::sqrt(screenArea / kMaxTilePixels))), 1, 64);
    std::vector<SDL_Vertex> v;
    v.reserve((n + 1) * (n + 1));
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const float fx = static_cast<float>(i) / n, fy = static_cast<float>(j) / n;
            const qv::Vec2 p = toScreen.apply({w * fx, h * fy});
            v.push_back(SDL_Vertex{{p.x, p.y}, color, {u1 * fx, v1 * (1 - fy)}});
        }
    std::vector<int> indices;
    indices.reserve(6 * n * n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int a = j * (n + 1) + i, b = a + 1, c = a + n + 2, d = a + n + 1;
            indices.insert(indices.end(), {a, b, c, a, c, d});
        }
    counted(tex);
    SDL_RenderGeometry(renderer_, tex, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// The blit of drawQuad: mirrored on screen where the transform mirrors (node y runs up, screen
// y down, so an unmirrored picture has d < 0), tinted by colour and alpha modulation.
void SceneRenderer::drawRect(SDL_Texture* tex, const qv::Affine& toScreen, float w, float h, SDL_Color color,
                             float u1, float v1) {
    const float x0 = toScreen.tx, x1 = toScreen.a * w + toScreen.tx;
    const float y0 = toScreen.ty, y1 = toScreen.d * h + toScreen.ty;
    const SDL_FRect dst{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
    if (dst.w <= 0 || dst.h <= 0 || color.a == 0) return;
    if (!tex) {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        counted(nullptr);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    const int flip = (toScreen.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (toScreen.d > 0 ? SDL_FLIP_VERTICAL : 0);
    counted(tex);
    blit(renderer_, tex, keptPart(tex, u1, v1), dst, color, 0, static_cast<SDL_RendererFlip>(flip));
}

// A quarter turn, drawn as a blit turned by 90 or 270 degrees on screen (clockwise, y down):
// node x runs along screen y (b), node y along screen x (c); mixed signs are a mirror image.
void SceneRenderer::drawQuarterTurn(SDL_Texture* tex, const qv::Affine& toScreen, float w, float h, SDL_Color color,
                                    float u1, float v1) {
    const float across = std::fabs(toScreen.b) * w, up = std::fabs(toScreen.c) * h;   // before turning
    if (across <= 0 || up <= 0 || color.a == 0) return;
    const qv::Vec2 centre = toScreen.apply({w / 2, h / 2});
    const SDL_FRect dst{centre.x - across / 2, centre.y - up / 2, across, up};
    const double angle = toScreen.b > 0 ? 90 : 270;
    const bool mirrored = (toScreen.b > 0) != (toScreen.c > 0);
    counted(tex);
    blit(renderer_, tex, keptPart(tex, u1, v1), dst, color, angle, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void SceneRenderer::drawParticles(const qv::ParticleSystem& ps, const qv::Affine& toScreen, float alpha) {
    const qv::ParticleConfig& cfg = ps.config();
    SDL_Texture* tex = nullptr;
    if (!cfg.textureFile.empty())
        if (const qv::Picture* pic = qv::pictures().get(cfg.textureFile)) tex = textures_.picture(pic->path);
    if (!tex) tex = textures_.dot();
    if (!tex) return;
    SDL_BlendMode kept = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(tex, &kept);
    SDL_SetTextureBlendMode(tex, cfg.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    for (const qv::Particle& p : ps.particles()) {
        if (p.size <= 0) continue;
        const qv::Affine local = qv::Affine::translation(p.pos.x, p.pos.y) * qv::Affine::rotationClockwise(p.spin) *
                                 qv::Affine::translation(-p.size / 2, -p.size / 2);
        auto channel = [](float c) { return static_cast<Uint8>(std::clamp(c, 0.0f, 1.0f) * 255); };
        const SDL_Color c{channel(p.color[0]), channel(p.color[1]), channel(p.color[2]), channel(p.color[3] * alpha)};
        drawQuad(tex, toScreen * local, p.size, p.size, c);
    }
    SDL_SetTextureBlendMode(tex, kept);
}

// The new scene revealed by a clock hand sweeping clockwise from twelve o'clock.
void SceneRenderer::drawRadial(const qv::ActiveTransition& t, const qv::Affine& designToScreen) {
    SDL_Texture* target = t.to ? sceneTarget() : nullptr;
    if (!target) return;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawScene(*t.to, designToScreen, 1);
    SDL_SetRenderTarget(renderer_, previous);

    const float cx = width_ / 2.0f, cy = height_ / 2.0f, radius = std::hypot(cx, cy) + 2;
    const float sweep = t.progress() * 2 * kPi;
    const int steps = std::max(1, static_cast<int>(std::ceil(sweep / (kPi / 36))));
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    auto vertex = [&](float x, float y) {
        v.push_back(SDL_Vertex{{x, y}, SDL_Color{255, 255, 255, 255}, {x / width_, y / height_}});
    };
    vertex(cx, cy);
    for (int i = 0; i <= steps; ++i) {
        const float ang = sweep * i / steps;   // clockwise from straight up (screen y grows down)
        vertex(cx + radius * std::sin(ang), cy - radius * std::cos(ang));
        if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
    }
    counted(target);
    SDL_RenderGeometry(renderer_, target, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void SceneRenderer::fillBlack(float alpha) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, static_cast<Uint8>(std::clamp(alpha, 0.0f, 1.0f) * 255));
    counted(nullptr);
    SDL_RenderFillRect(renderer_, nullptr);
}

SDL_Texture* SceneRenderer::sceneTarget() {
    int w = 0, h = 0;
    if (target_) SDL_QueryTexture(target_, nullptr, nullptr, &w, &h);
    if (!target_ || w != width_ || h != height_) {
        if (target_) SDL_DestroyTexture(target_);
        target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    }
    return target_;
}

}  // namespace render
