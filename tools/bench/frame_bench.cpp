#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "drive/game/headless_game.h"

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 640;
constexpr int kSprites = 60;
constexpr int kSpriteSize = 100;

// A picture of the kind the game draws: the backdrop opaque and in the target's own format, as opaque pictures are
// kept; the sprite a disc, solid inside, clear outside and blended over its rim, so its pixels take every path.
SDL_Texture* Texture(SDL_Renderer* renderer, int size, bool blended) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, size, size, 32, blended ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_XRGB8888);
    const double radius = size / 2.0;
    constexpr double kRim = 6;
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < size; ++x) {
            const double inside = radius - std::hypot(x + 0.5 - radius, y + 0.5 - radius);
            const uint32_t alpha = blended ? static_cast<uint32_t>(255 * std::clamp(inside / kRim, 0.0, 1.0)) : 255;
            row[x] = alpha << 24 | static_cast<uint32_t>(x * 2) << 16 | static_cast<uint32_t>(y * 2) << 8 | 0x60;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_SetTextureBlendMode(texture, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_FreeSurface(surface);
    return texture;
}

// The yardstick: SDL's own software renderer, one opaque full-screen picture and 60 blended sprites.
void FloorFrame(benchmark::State& state) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_XRGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* backdrop = Texture(renderer, kWidth, false);
    SDL_Texture* sprite = Texture(renderer, kSpriteSize, true);
    for ([[maybe_unused]] auto iteration : state) {
        SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
        for (int index = 0; index < kSprites; ++index) {
            const SDL_Rect box{index * 97 % (kWidth - kSpriteSize), index * 61 % (kHeight - kSpriteSize), kSpriteSize,
                               kSpriteSize};
            SDL_RenderCopy(renderer, sprite, nullptr, &box);
        }
        SDL_RenderFlush(renderer);
        benchmark::DoNotOptimize(target->pixels);
    }
    SDL_DestroyTexture(sprite);
    SDL_DestroyTexture(backdrop);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// A frame of the main screen, stepped and drawn as a window draws it, with its walkers, smoke and leaves moving.
void TownFrame(benchmark::State& state) {
    drive::HeadlessGame game({});
    game.Login();
    game.Step(60);
    for ([[maybe_unused]] auto iteration : state) {
        game.Step();
        benchmark::DoNotOptimize(&platform::Engine::Current().Render(platform::LatePictures::ShowStandIn));
    }
}

BENCHMARK(FloorFrame)->Name("Frame/floor")->Unit(benchmark::kMillisecond);
BENCHMARK(TownFrame)->Name("Frame/town")->Unit(benchmark::kMillisecond);

}  // namespace
