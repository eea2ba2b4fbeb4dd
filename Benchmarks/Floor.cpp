// The least that any program of ours could do on this machine: open a 540 x 960 window and draw a background and 60
// sprites of 90 x 90 as fast as it can, straight through SDL. The system benchmark holds the game against it. In a
// larger window the same picture is drawn larger, sprites and all, so that it fills as many pixels as the game does.
//
// Usage: floor BACKGROUND.png SPRITE.png [FRAMES [WIDTHxHEIGHT]]. It prints one "name value" pair a line:
// "first-frame" as soon as the first picture is shown (with the seconds since main began), then "frame-ms", the mean
// of the frames that follow, "worst-frame-ms", the longest of them, and "peak-mib", its largest resident size.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int firstWidth = 540;
constexpr int firstHeight = 960;
constexpr int spriteCount = 60;
constexpr int spriteSide = 90;

double SecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

double PeakMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::strtod(line.c_str() + 6, nullptr) / 1024;
    }
    return 0;
}

int Fail(const char* what) {
    std::fprintf(stderr, "floor: %s: %s\n", what, SDL_GetError());
    return 1;
}

/// `scale` is the window's height against the first window's.
void DrawFrame(SDL_Renderer* renderer, SDL_Texture* background, SDL_Texture* sprite, int frame, double scale) {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, background, nullptr, nullptr);
    const auto scaled = [scale](int length) { return static_cast<int>(length * scale + 0.5); };
    for (int i = 0; i < spriteCount; ++i) {
        // They wander, so that nothing can be kept from one frame to the next.
        const int x = (i % 6) * spriteSide + (frame + i * 7) % 20;
        const int y = (i / 6) * spriteSide + (frame * 3 + i * 11) % 50;
        const SDL_Rect area{scaled(x), scaled(y), scaled(spriteSide), scaled(spriteSide)};
        SDL_RenderCopy(renderer, sprite, nullptr, &area);
    }
    SDL_RenderPresent(renderer);
}

} // namespace

int main(int argc, char** argv) {
    const SteadyClock::time_point start = SteadyClock::now();
    if (argc < 3) {
        std::fprintf(stderr, "Usage: floor BACKGROUND.png SPRITE.png [FRAMES [WIDTHxHEIGHT]]\n");
        return 2;
    }
    const int frames = argc > 3 ? std::max(std::atoi(argv[3]), 1) : 1000;
    int width = firstWidth;
    int height = firstHeight;
    if (argc > 4 && (std::sscanf(argv[4], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)) {
        std::fprintf(stderr, "floor: the size is WIDTHxHEIGHT, not %s\n", argv[4]);
        return 2;
    }
    const double scale = static_cast<double>(height) / firstHeight;

    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("Cannot start");
    SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    if (!window) return Fail("Cannot open a window");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return Fail("Cannot draw");
    SDL_Texture* background = IMG_LoadTexture(renderer, argv[1]);
    SDL_Texture* sprite = IMG_LoadTexture(renderer, argv[2]);
    if (!background || !sprite) return Fail("Cannot read a picture");
    SDL_SetTextureBlendMode(sprite, SDL_BLENDMODE_BLEND);

    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    DrawFrame(renderer, background, sprite, 0, scale);
    std::printf("first-frame %.4f\n", SecondsSince(start));
    std::fflush(stdout);

    const SteadyClock::time_point first = SteadyClock::now();
    double worst = 0;
    for (int frame = 1; frame <= frames; ++frame) {
        const SteadyClock::time_point begun = SteadyClock::now();
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        DrawFrame(renderer, background, sprite, frame, scale);
        worst = std::max(worst, SecondsSince(begun));
    }
    std::printf("frame-ms %.4f\n", SecondsSince(first) * 1000 / frames);
    std::printf("worst-frame-ms %.4f\n", worst * 1000);
    std::printf("peak-mib %.1f\n", PeakMebibytes());

    SDL_DestroyTexture(sprite);
    SDL_DestroyTexture(background);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
