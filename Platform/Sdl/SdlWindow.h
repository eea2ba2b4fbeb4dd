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

    /// Replaces the picture with a panel in the look of the game's messages, for what the player must read when no
    /// program runs to show it: the heading, the lines, and one button with the label, drawn with the font file alone,
    /// and drawn again at the window's size whenever that changes. Returns when the player presses the button or closes
    /// the window, or once `stopped` answers true. Without a usable font the lines go to a message box instead, which
    /// needs help from the desktop to show.
    void ShowNotice(const std::string& heading, const std::vector<std::string>& lines, const std::string& button,
                    const std::filesystem::path& font, const std::function<bool()>& stopped);

    /// Whether a finished picture waits for the display's refresh. It does at first.
    void SetSynchronised(bool synchronised);
    /// Called with each finished picture just before it is presented, while ReadPixels can still give it, for a tool
    /// that takes pictures of the game at chosen frames. Without one, as in the game, a picture costs nothing more.
    void SetBeforePresent(std::function<void()> hook);
    /// The pixels of the picture drawn so far, all of the window at its size in pixels, opaque. It waits for the
    /// drawing to finish, so it takes a good part of a frame at a large window.
    Bitmap ReadPixels() const;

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
    std::function<void()> beforePresent_;
};

} // namespace platform
