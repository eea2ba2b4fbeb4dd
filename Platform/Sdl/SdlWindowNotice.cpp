#include "Platform/Core/Strings.h"
#include "Platform/Sdl/SdlWindow.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {
namespace {

using Surface = SdlPointer<SDL_Surface, SDL_FreeSurface>;
using Texture = SdlPointer<SDL_Texture, SDL_DestroyTexture>;
using FontHandle = SdlPointer<TTF_Font, TTF_CloseFont>;

// The colours of the game's own message panel, so that a notice drawn before the game runs looks like one of its.
constexpr SDL_Color backdrop{46, 30, 64, 255};
constexpr SDL_Color outline{59, 36, 80, 255};
constexpr SDL_Color panelEdge{239, 184, 113, 255};
constexpr SDL_Color panelFill{255, 246, 224, 255};
constexpr SDL_Color ribbonFill{172, 131, 249, 255};
constexpr SDL_Color ribbonShade{124, 88, 204, 255};
constexpr SDL_Color headingColour{255, 255, 255, 255};
constexpr SDL_Color lineColour{86, 57, 123, 255};
constexpr SDL_Color buttonFill{135, 213, 107, 255};
constexpr SDL_Color buttonShade{79, 177, 61, 255};

struct FontLibrary {
    FontLibrary() : ready(TTF_Init() == 0) {}
    ~FontLibrary() {
        if (ready) TTF_Quit();
    }
    FontLibrary(const FontLibrary&) = delete;
    bool ready;
};

Surface Render(TTF_Font* font, const std::string& text, SDL_Color colour, int width) {
    return Surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), colour, static_cast<Uint32>(width)));
}

void Copy(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Point at) {
    if (!surface) return;
    const Texture texture(SDL_CreateTextureFromSurface(renderer, surface));
    const SDL_Rect area{at.x, at.y, surface->w, surface->h};
    SDL_RenderCopy(renderer, texture.get(), nullptr, &area);
}

void Fill(SDL_Renderer* renderer, SDL_Color colour, const SDL_Rect* area) {
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    if (area) {
        SDL_RenderFillRect(renderer, area);
    } else {
        SDL_RenderClear(renderer);
    }
}

// A rectangle with its corners rounded to the radius, one row of each corner at a time.
void FillRounded(SDL_Renderer* renderer, SDL_Color colour, SDL_Rect area, int radius) {
    radius = std::clamp(radius, 0, std::min(area.w, area.h) / 2);
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    const SDL_Rect middle{area.x, area.y + radius, area.w, area.h - 2 * radius};
    SDL_RenderFillRect(renderer, &middle);
    for (int row = 0; row < radius; ++row) {
        const float rise = static_cast<float>(radius - row) - 0.5f;
        const auto inset =
            static_cast<int>(static_cast<float>(radius) - std::sqrt(static_cast<float>(radius * radius) - rise * rise));
        const SDL_Rect top{area.x + inset, area.y + row, area.w - 2 * inset, 1};
        const SDL_Rect bottom{area.x + inset, area.y + area.h - 1 - row, area.w - 2 * inset, 1};
        SDL_RenderFillRect(renderer, &top);
        SDL_RenderFillRect(renderer, &bottom);
    }
}

SDL_Rect Inset(SDL_Rect area, int by) {
    return {area.x + by, area.y + by, area.w - 2 * by, area.h - 2 * by};
}

// An outlined face over a darker edge that shows below it, as the game's buttons and ribbons have.
void FillRaised(SDL_Renderer* renderer, SDL_Color face, SDL_Color shade, SDL_Rect area, int edge, int radius) {
    FillRounded(renderer, outline, area, radius);
    const SDL_Rect inner = Inset(area, edge);
    FillRounded(renderer, shade, inner, radius - edge);
    FillRounded(renderer, face, {inner.x, inner.y, inner.w, inner.h - edge * 2}, radius - edge);
}

// The measure of everything in a notice, from the window's size, so that it grows with the window as the game's own
// panels do.
int UnitOf(glm::ivec2 size) {
    return std::max(std::min(size.x * 16 / 9, size.y) / 60, 8);
}

// The two sizes of the font, for one unit.
struct Fonts {
    Fonts(const FontLibrary& library, const std::filesystem::path& file, int unit)
        : unit(unit), large(library.ready ? TTF_OpenFont(file.c_str(), unit * 2) : nullptr),
          small(library.ready ? TTF_OpenFont(file.c_str(), unit * 3 / 2) : nullptr) {
        // The game's messages centre their lines.
        if (small) TTF_SetFontWrappedAlign(small.get(), TTF_WRAPPED_ALIGN_CENTER);
    }
    bool IsReady() const { return large && small; }

    int unit;
    FontHandle large;
    FontHandle small;
};

} // namespace

void SdlWindow::ShowNotice(const std::string& heading, const std::vector<std::string>& lines, const std::string& button,
                           const std::filesystem::path& font, const std::function<bool()>& stopped) {
    const FontLibrary library;
    std::optional<Fonts> fonts;
    fonts.emplace(library, font, UnitOf(SizeInPixels()));
    if (!fonts->IsReady()) return ShowMessageBox(heading + "\n\n" + Join(lines, "\n"), true);

    SDL_Renderer* renderer = renderer_.get();
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_Rect pressable{};
    const auto draw = [&] {
        const glm::ivec2 size = SizeInPixels();
        // A font that cannot be opened at the new size keeps the old one.
        if (const int wanted = UnitOf(size); wanted != fonts->unit) {
            if (Fonts resized(library, font, wanted); resized.IsReady()) fonts.emplace(std::move(resized));
        }
        const int unit = fonts->unit;
        TTF_Font* large = fonts->large.get();
        TTF_Font* small = fonts->small.get();
        const int margin = unit * 2;
        const int padding = unit * 2;
        const int edge = std::max(unit / 3, 2);
        const int width = std::min(size.x - 2 * margin, unit * 44);
        const int textWidth = width - 2 * (padding + edge);
        const Surface title(Render(large, heading, headingColour, width - unit * 8));
        std::vector<Surface> texts;
        int textHeight = 0;
        for (const std::string& line : lines) {
            texts.push_back(Render(small, line, lineColour, textWidth));
            if (texts.back()) textHeight += texts.back()->h + unit;
        }
        const Surface label(TTF_RenderUTF8_Blended(large, button.c_str(), headingColour));
        const int ribbonHeight = (title ? title->h : 0) + unit * 2;
        const int buttonHeight = unit * 5;
        // A notice too long for the window keeps its button, and loses the lines that do not fit; the standard error
        // stream has them all.
        // As on the game's message panel, the ribbon with the heading sits across the panel's top edge, narrower than
        // the panel, with its tails folded behind it.
        const int above = ribbonHeight / 2;
        const int height = std::min(size.y - 2 * margin - above,
                                    ribbonHeight - above + padding + textHeight + padding + buttonHeight + padding);
        const SDL_Rect panel{(size.x - width) / 2, (size.y - height + above) / 2, width, height};
        const int ribbonWidth = std::min(width - unit * 6, std::max((title ? title->w : 0) + unit * 6, width * 2 / 3));
        const SDL_Rect ribbon{(size.x - ribbonWidth) / 2, panel.y - above, ribbonWidth, ribbonHeight};

        Fill(renderer, backdrop, nullptr);
        FillRounded(renderer, outline, panel, unit * 2);
        FillRounded(renderer, panelEdge, Inset(panel, edge), unit * 2 - edge);
        const SDL_Rect inner = Inset(panel, edge * 3);
        FillRounded(renderer, panelFill, inner, unit * 2 - edge * 3);
        for (const int x : {ribbon.x - unit * 2, ribbon.x + ribbon.w - unit * 2}) {
            FillRaised(renderer, ribbonShade, ribbonShade, {x, ribbon.y + unit, unit * 4, ribbon.h - unit / 2}, edge,
                       unit / 2);
        }
        FillRaised(renderer, ribbonFill, ribbonShade, ribbon, edge, unit);
        if (title) Copy(renderer, title.get(), {ribbon.x + (ribbon.w - title->w) / 2, ribbon.y + unit - edge});

        pressable = {panel.x + (panel.w - unit * 16) / 2, panel.y + panel.h - edge - padding - buttonHeight, unit * 16,
                     buttonHeight};
        const SDL_Rect between{inner.x, ribbon.y + ribbon.h, inner.w, pressable.y - unit - ribbon.y - ribbon.h};
        SDL_RenderSetClipRect(renderer, &between);
        int y = between.y + padding;
        for (const Surface& text : texts) {
            if (text) Copy(renderer, text.get(), {inner.x + (inner.w - text->w) / 2, y});
            if (text) y += text->h + unit;
        }
        SDL_RenderSetClipRect(renderer, nullptr);

        FillRaised(renderer, buttonFill, buttonShade, pressable, edge, unit * 2);
        if (label) {
            Copy(renderer, label.get(),
                 {pressable.x + (pressable.w - label->w) / 2, pressable.y + (pressable.h - edge * 3 - label->h) / 2});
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
            const Vec2 point = Vec2(event.button.x, event.button.y) / Size() * SizeInPixels();
            const SDL_Point pixel{static_cast<int>(point.x), static_cast<int>(point.y)};
            if (SDL_PointInRect(&pixel, &pressable)) return;
        }
        if (event.type == SDL_WINDOWEVENT) draw();
    }
}

} // namespace platform
