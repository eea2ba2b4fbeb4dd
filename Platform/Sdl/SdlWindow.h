#pragma once

#include "Platform/Graphics/Backend.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Sdl/SdlPointer.h"

#include <SDL.h>

#include <string>

namespace platform {

/// A resizable window, all of which is the screen, and the backend that draws into it. The scene decides what a
/// window of another shape than its own shows beside or above it.
class SdlWindow final : public Backend {
public:
    /// Hidden until Show. Raises an IoError of one line when there is no display.
    explicit SdlWindow(const std::string& title);

    void Show(const Bitmap& icon);
    void ShowWarning(const std::string& text);

    /// Whether a finished picture waits for the display's refresh. It does at first.
    void SetSynchronised(bool synchronised);

    Display CurrentDisplay() const;
    /// The window's size in the units of mouse events, which are not pixels on a dense display.
    Vec2 Size() const;
    Vec2 ToScreenPoint(Vec2 windowPoint) const;

    std::unique_ptr<BackendTexture> CreateTexture(int width, int height) override;
    void Draw(const Geometry& geometry, int width, int height, Pixel background) override;

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    Vec2 SizeInPixels() const;
    bool UseReducedTarget(int width, int height);
    void DrawBatches(const Geometry& geometry, Pixel background);

    Video video_;
    SdlPointer<SDL_Window, SDL_DestroyWindow> window_;
    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    SdlPointer<SDL_Texture, SDL_DestroyTexture> reduced_;
    Resolution reducedSize_;
    bool synchronised_ = true;
};

} // namespace platform
