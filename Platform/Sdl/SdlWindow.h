#pragma once

#include "Platform/Graphics/Backend.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Sdl/SdlPointer.h"

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

/// A resizable window, all of which is the screen, and the backend that draws into it. The scene decides what a
/// window of another shape than its own shows beside or above it.
class SdlWindow final : public Backend {
public:
    /// Hidden until Show. Raises an IoError of one line when there is no display.
    explicit SdlWindow(const std::string& title);

    void Show(const Bitmap& icon);
    /// Brings the window to the front, restoring it when it is minimised.
    void Raise();
    /// Asks for a window of that many pixels, as a player would drag it to, and tells whether it has that size once
    /// the display has answered. A display may refuse a window larger than itself.
    bool Resize(int width, int height);

    /// Waits for the player to close a box with the text, in the middle of the screen. A stop signal closes it, see
    /// CloseMessageBoxes.
    void ShowMessageBox(const std::string& text, bool isError = false);
    /// Safe in a signal handler: closes the box on the screen, and any box that is yet to open returns at once. The
    /// process is ending, so there is no way back.
    static void CloseMessageBoxes();

    /// Replaces the picture with a plain screen for a program that cannot go on: the heading, the lines, and a button
    /// to quit, drawn with the font file alone. Returns when the player quits, or once `stopped` answers true. Without
    /// a usable font the lines go to a message box instead.
    void ShowFailure(const std::string& heading, const std::vector<std::string>& lines,
                     const std::filesystem::path& font, const std::function<bool()>& stopped);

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
