// SceneRenderer: draws the director's running scene, or a transition in progress, onto an SDL
// renderer whose output is the frame (design space stretched to the frame, exact fit).
// Draws what it has: a picture or font that cannot be loaded is skipped, never fatal.
#pragma once

#include <SDL.h>

#include "engine/engine.h"
#include "render/texture_store.h"

namespace render {

// What the last drawn frame cost: calls into SDL's renderer that draw, and how many of them
// drew with another texture than the one before (each breaks a GPU renderer's batch).
struct FrameStats {
    int drawCalls = 0;
    int textureSwitches = 0;
};

class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void drawFrame();   // clears to black, then the scene or the transition

    FrameStats lastFrameStats() const { return last_; }
    std::size_t textureBytes() const { return textures_.bytes(); }   // decoded texture bytes held now
    void releaseUndrawnTextures();   // low memory: every texture the last frame did not draw

private:
    void drawComposed();
    void drawScene(const qv::Node& scene, const qv::Affine& designToScreen, float alpha);
    void drawContent(const qv::Node& node, const qv::Affine& toScreen, float alpha);
    void drawQuad(SDL_Texture* tex, const qv::Affine& toScreen, float w, float h, SDL_Color color,
                  float u1 = 1, float v1 = 1);
    void drawRect(SDL_Texture* tex, const qv::Affine& toScreen, float w, float h, SDL_Color color, float u1, float v1);
    void drawQuarterTurn(SDL_Texture* tex, const qv::Affine& toScreen, float w, float h, SDL_Color color, float u1,
                         float v1);
    void drawParticles(const qv::ParticleSystem& ps, const qv::Affine& toScreen, float alpha);
    void drawRadial(const qv::ActiveTransition& t, const qv::Affine& designToScreen);
    void fillBlack(float alpha);
    SDL_Texture* sceneTarget();
    void counted(SDL_Texture* tex);   // before each drawing call


    SDL_Renderer* renderer_ = nullptr;
    TextureStore textures_;
    SDL_Texture* target_ = nullptr;   // the incoming scene of a radial transition
    int width_ = 0;                   // output size, pixels
    int height_ = 0;
    FrameStats current_;
    FrameStats last_;
    SDL_Texture* lastTexture_ = nullptr;
};

}  // namespace render
