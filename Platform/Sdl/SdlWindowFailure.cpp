/*
 * Fills the window with a heading, lines of text and a button, and blocks until the player
 * dismisses them or `stopped` answers true. Two sizes of one font are opened first; without both,
 * a message box takes over. One drawing step lays everything out from the window's current size
 * and records where the button went; the event loop tests clicks against that record and draws
 * again on window events. Nothing is returned, so a caller can't tell a press from a closed
 * window.
 */
#include "Platform/Core/Strings.h"
#include "Platform/Sdl/SdlWindow.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace platform {
namespace {

using Surface = SdlPointer<SDL_Surface, SDL_FreeSurface>;
using Texture = SdlPointer<SDL_Texture, SDL_DestroyTexture>;
using FontHandle = SdlPointer<TTF_Font, TTF_CloseFont>;

constexpr SDL_Color background{44, 26, 52, 255};
constexpr SDL_Color headingColour{255, 255, 255, 255};
constexpr SDL_Color lineColour{250, 226, 196, 255};
constexpr SDL_Color buttonColour{196, 64, 72, 255};

// TTF_Quit must balance only an initialisation that succeeded, and a copy would balance it twice.
struct FontLibrary {
    FontLibrary() : ready(TTF_Init() == 0) {}
    ~FontLibrary() {
        if (ready) TTF_Quit();
    }
    FontLibrary(const FontLibrary&) = delete;
    bool ready;
};

// Draws the text wrapped to the width with its top left corner there, and gives its height.
int DrawText(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, SDL_Color colour, SDL_Point at,
             int width) {
    const Surface surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), colour, static_cast<Uint32>(width)));
    // Text that can't be rendered takes no height, so the caller adds just its gap.
    if (!surface) return 0;
    const Texture texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    const SDL_Rect area{at.x, at.y, surface->w, surface->h};
    SDL_RenderCopy(renderer, texture.get(), nullptr, &area);
    return surface->h;
}

void Fill(SDL_Renderer* renderer, SDL_Color colour, const SDL_Rect* area) {
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    if (area) {
        SDL_RenderFillRect(renderer, area);
    } else {
        SDL_RenderClear(renderer);
    }
}

} // namespace

void SdlWindow::ShowFailure(const std::string& heading, const std::vector<std::string>& lines,
                            const std::filesystem::path& font, const std::function<bool()>& stopped) {
    // Declared before the fonts so that it is destroyed after them: a font must be closed before
    // TTF_Quit.
    const FontLibrary library;
    const glm::ivec2 first = SizeInPixels();
    // A window of 1280 by 720 gives 720 / 60 = 12, one of 720 by 1280 gives 1280 / 60 = 21. It is
    // measured once, so a resize moves the layout but keeps the text size.
    const int unit = std::max(std::min(first.x * 16 / 9, first.y) / 60, 8);
    const FontHandle large(library.ready ? TTF_OpenFont(font.c_str(), unit * 2) : nullptr);
    const FontHandle small(library.ready ? TTF_OpenFont(font.c_str(), unit * 5 / 4) : nullptr);
    if (!large || !small) return ShowMessageBox(heading + "\n\n" + Join(lines, "\n"), true);

    SDL_Renderer* renderer = renderer_.get();
    // Earlier drawing may have left another target, viewport or clip. The target goes first
    // because SDL keeps the other two for each target.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_Rect button{};
    const auto draw = [&] {
        const glm::ivec2 size = SizeInPixels();
        const int margin = unit * 2;
        const int width = size.x - 2 * margin;
        Fill(renderer, background, nullptr);
        // At 1280 by 720 with a unit of 12 this is {24, 648, 1232, 48}, and the lines are clipped
        // at 636.
        button = {margin, size.y - margin - unit * 4, width, unit * 4};
        int y = margin + DrawText(renderer, large.get(), heading, headingColour, {margin, margin}, width) + unit;
        // Lines that do not fit above the button are left out; the standard error stream has them all.
        const SDL_Rect above{0, 0, size.x, button.y - unit};
        SDL_RenderSetClipRect(renderer, &above);
        for (const std::string& line : lines) {
            y += DrawText(renderer, small.get(), line, lineColour, {margin, y}, width) + unit;
        }
        // The button lies below the clip, so it would not appear if this were not lifted first.
        SDL_RenderSetClipRect(renderer, nullptr);
        Fill(renderer, buttonColour, &button);
        const Surface label(TTF_RenderUTF8_Blended(large.get(), "Quit", headingColour));
        if (label) {
            const Texture texture(SDL_CreateTextureFromSurface(renderer, label.get()));
            const SDL_Rect area{button.x + (button.w - label->w) / 2, button.y + (button.h - label->h) / 2, label->w,
                                label->h};
            SDL_RenderCopy(renderer, texture.get(), nullptr, &area);
        }
        SDL_RenderPresent(renderer);
    };

    draw();
    while (!stopped()) {
        SDL_Event event;
        // The wait is short because a signal does not end it.
        if (!SDL_WaitEventTimeout(&event, 100)) continue;
        if (event.type == SDL_QUIT) return;
        if (event.type == SDL_KEYDOWN) {
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_ESCAPE || key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE) return;
        }
        if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
            // The button is kept in pixels: in a window 640 units and 1280 pixels wide, a click at
            // 320 becomes 640.
            const Vec2 point = Vec2(event.button.x, event.button.y) / Size() * SizeInPixels();
            const SDL_Point pixel{static_cast<int>(point.x), static_cast<int>(point.y)};
            if (SDL_PointInRect(&pixel, &button)) return;
        }
        if (event.type == SDL_WINDOWEVENT) draw();
    }
}

} // namespace platform
