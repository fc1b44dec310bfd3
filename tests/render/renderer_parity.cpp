// quenvale-renderer-parity: the gallery's screens drawn through one of SDL's GPU render drivers
// (opengles2 by default, what a phone's SDL draws with) and through SDL's software renderer, in
// one process: each gallery script is played by the simulator's session, and at each of its
// screenshots the same frame is drawn by both and the two pictures compared. Prints each shot's
// differences; exits 1 when a shot differs beyond the tolerance, 77 when the driver cannot
// draw here (no display, no GLES), 2 on bad arguments.
//   quenvale-renderer-parity ASSETS SHOTS_DIR [DRIVER] [OUT_DIR]   (OUT_DIR: both pictures of a failing shot)
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/launch.h"
#include "app/standin_android_side.h"
#include "base/globals.h"
#include "hosts/sim/script.h"
#include "hosts/sim/session.h"
#include "render/scene_renderer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kW = 1024, kH = 768;
// Alike: the two sample scaled pictures at other texels (small text drawn smaller moves by a
// pixel) and round blending differently, so a few pixels may differ much (0.7 % at most in the
// gallery) and the whole picture only a little on average (under 1 of 255).
constexpr double kMaxMeanDifference = 1.5;   // of 255, over every channel of every pixel
constexpr double kMaxShareFar = 0.01;        // of the pixels, differing by more than kFar in a channel
constexpr int kFar = 48;

struct Difference {
    double mean = 0, shareFar = 0;
};

Difference compare(const SDL_Surface* a, const SDL_Surface* b) {
    long long sum = 0, far = 0;
    for (int y = 0; y < kH; ++y) {
        const auto* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* rb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < kW; ++x) {
            int worst = 0;
            for (int c = 0; c < 3; ++c) {   // ARGB8888 in memory: B, G, R, A
                const int d = std::abs(ra[x * 4 + c] - rb[x * 4 + c]);
                sum += d;
                worst = std::max(worst, d);
            }
            far += worst > kFar;
        }
    }
    return {static_cast<double>(sum) / (3.0 * kW * kH), static_cast<double>(far) / (kW * kH)};
}

int driverIndex(const std::string& name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
    }
    return -1;
}

std::vector<simhost::Command> readScript(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    simhost::ScriptResult parsed = simhost::parseScript(text.str());
    if (!parsed.ok()) std::fprintf(stderr, "parity: %s: %s\n", file.c_str(), parsed.error.c_str());
    return parsed.commands;
}

struct Canvas {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    ~Canvas() {
        if (surface) SDL_FreeSurface(surface);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: quenvale-renderer-parity ASSETS SHOTS_DIR [DRIVER] [OUT_DIR]\n");
        return 2;
    }
    const std::string assets = argv[1], driver = argc > 3 ? argv[3] : "opengles2";
    const fs::path shots = argv[2], out = argc > 4 ? argv[4] : "";
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::printf("SKIP: no display: %s\n", SDL_GetError());
        return 77;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const int index = driverIndex(driver);
    SDL_Window* window = SDL_CreateWindow("parity", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
    SDL_Renderer* gpu = window && index >= 0 ? SDL_CreateRenderer(window, index, 0) : nullptr;
    if (!gpu) {
        std::printf("SKIP: SDL's %s renderer is not available here: %s\n", driver.c_str(), SDL_GetError());
        return 77;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(gpu, &info);
    Canvas software, drawn;
    SDL_Renderer* soft = SDL_CreateSoftwareRenderer(software.surface);

    std::vector<fs::path> scripts;
    for (const auto& entry : fs::directory_iterator(shots))
        if (entry.path().extension() == ".qvs") scripts.push_back(entry.path());
    std::sort(scripts.begin(), scripts.end());
    int compared = 0, failed = 0;
    std::printf("%-44s %10s %10s   (%s against software)\n", "shot", "mean", "far_share", info.name);
    for (const fs::path& script : scripts) {
        GameLaunch how;
        how.assets = assets;
        auto side = std::make_unique<StandInAndroidSide>();
        StandInAndroidSide* sidePtr = side.get();
        how.androidSide = std::move(side);
        launchGame(std::move(how));
        {
            render::SceneRenderer onGpu(gpu), onSoftware(soft);
            simhost::Session session(sidePtr);
            std::vector<simhost::Command> chunk;
            for (const simhost::Command& c : readScript(script)) {
                if (c.op != simhost::Op::Screenshot) {
                    chunk.push_back(c);
                    continue;
                }
                session.run(chunk);
                chunk.clear();
                onGpu.drawFrame(scale_view);
                SDL_RenderReadPixels(gpu, nullptr, SDL_PIXELFORMAT_ARGB8888, drawn.surface->pixels, drawn.surface->pitch);
                SDL_RenderPresent(gpu);
                onSoftware.drawFrame(scale_view);
                SDL_RenderPresent(soft);
                const Difference d = compare(drawn.surface, software.surface);
                const bool alike = d.mean <= kMaxMeanDifference && d.shareFar <= kMaxShareFar;
                std::printf("%-44s %10.3f %10.5f %s\n", c.file.c_str(), d.mean, d.shareFar, alike ? "" : "DIFFERS");
                ++compared;
                if (alike) continue;
                ++failed;
                if (!out.empty()) {
                    IMG_SavePNG(drawn.surface, (out / (std::string(info.name) + "-" + c.file)).c_str());
                    IMG_SavePNG(software.surface, (out / ("software-" + c.file)).c_str());
                }
            }
        }
        shutDownGame();
    }
    SDL_DestroyRenderer(soft);
    SDL_DestroyRenderer(gpu);
    SDL_DestroyWindow(window);
    IMG_Quit();
    SDL_Quit();
    std::printf("parity: %d shots compared, %d differ\n", compared, failed);
    if (compared == 0) return 1;
    return failed == 0 ? 0 : 1;
}
