#include "Platform/Sdl/SdlWindow.h"

#include "Platform/Core/Errors.h"
#include "Platform/Core/FrameCosts.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Core/Strings.h"

#include <fmt/core.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <mutex>
#include <new>
#include <utility>

namespace platform {
namespace {

constexpr int preferredHeight = 960;
constexpr int smallestHeight = 320;

constexpr int WidthFor(int height) {
    return (height * 9 + 8) / 16;
}

[[noreturn]] void Fail(std::string_view what) {
    throw IoError(fmt::format("{}: {}", what, SDL_GetError()));
}

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

int FirstHeight() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return preferredHeight;
    constexpr int titleBar = 48;
    return Clamp((usable.h - titleBar) / 16 * 16, smallestHeight, preferredHeight);
}

// The box lays out each line at its full length, so a long path would run off a small screen. Lines of this many
// characters stay well inside 1024 pixels. It is centred on the screen: placed by a window, it lands right of it.
constexpr std::size_t boxLineLength = 64;

// Breaks the text between words, and a word that is too long for a line after a slash where it has one.
std::string WrapForBox(std::string_view text) {
    std::string wrapped;
    std::size_t column = 0;
    const auto startLine = [&] {
        if (column == 0) return;
        wrapped += '\n';
        column = 0;
    };
    for (std::string_view line : Split(text, '\n')) {
        startLine();
        for (std::string_view word : Split(line, ' ')) {
            if (column > 0 && column + 1 + word.size() <= boxLineLength) {
                wrapped += ' ';
                ++column;
            } else {
                startLine();
            }
            while (word.size() > boxLineLength) {
                const std::size_t slash = word.substr(0, boxLineLength).find_last_of('/');
                const std::size_t cut = slash != std::string_view::npos && slash > 0 ? slash + 1 : boxLineLength;
                wrapped.append(word.substr(0, cut)).push_back('\n');
                word.remove_prefix(cut);
                column = 0;
            }
            wrapped += word;
            column += word.size();
        }
    }
    return wrapped;
}

// The library shows a box from a process of its own and waits for it to end, deaf to signals. A box must neither hold
// up the end of the game nor outlive it, so every process forked while a box opens dies with the game, and tells the
// game who it is, so that a stop signal can close it. This lives in memory shared with that process.
struct BoxProcess {
    std::atomic<pid_t> pid = 0;
    std::atomic<bool> closed = false;
};
static_assert(std::atomic<pid_t>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

BoxProcess* boxProcess = nullptr;
pid_t boxParent = 0;
bool isOpeningBox = false;

void TieForkToGame() {
    if (!isOpeningBox) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The game may have died before the line above.
    if (getppid() != boxParent) _exit(1);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    boxProcess->pid = getpid();
    if (boxProcess->closed) _exit(1);
}

bool PrepareBoxProcess() {
    static std::once_flag once;
    std::call_once(once, [] {
        void* memory = mmap(nullptr, sizeof(BoxProcess), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) return;
        boxProcess = new (memory) BoxProcess;
        pthread_atfork(nullptr, nullptr, TieForkToGame);
    });
    return boxProcess && !boxProcess->closed;
}

class SdlTexture final : public BackendTexture {
public:
    SdlTexture(SDL_Renderer* renderer, int width, int height)
        : handle(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height)) {
        if (!handle) Fail("Cannot make a texture");
    }

    void Write(const Bitmap& pixels, int x, int y) override {
        const SDL_Rect area{x, y, pixels.width, pixels.height};
        SDL_UpdateTexture(handle.get(), &area, pixels.pixels.data(), pixels.width * static_cast<int>(sizeof(Pixel)));
    }

    SdlPointer<SDL_Texture, SDL_DestroyTexture> handle;
};

} // namespace

SdlWindow::Video::Video() {
    // Left to itself, the library falls back on a driver that shows nothing.
    if (!IsSet("SDL_VIDEODRIVER")) {
        if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) throw IoError("There is no display to open a window on");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    // Everything is drawn back to front, so a window needs neither a depth nor a stencil buffer: left to the
    // library, the display driver keeps both, four more bytes for every pixel of the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

SdlWindow::Video::~Video() {
    SDL_Quit();
}

SdlWindow::SdlWindow(const std::string& title) {
    const int height = FirstHeight();
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height),
                                   height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) Fail("Cannot open a window");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) Fail("Cannot draw in the window");
    SDL_SetWindowMinimumSize(window_.get(), WidthFor(smallestHeight), smallestHeight);
}

void SdlWindow::Show(const Bitmap& icon) {
    if (icon.width > 0) {
        const SdlPointer<SDL_Surface, SDL_FreeSurface> surface(
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.pixels.data()), icon.width, icon.height, 32,
                                               icon.width * 4, SDL_PIXELFORMAT_RGBA32));
        SDL_SetWindowIcon(window_.get(), surface.get());
    }
    SDL_ShowWindow(window_.get());
}

void SdlWindow::Raise() {
    if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_.get());
    SDL_RaiseWindow(window_.get());
}

bool SdlWindow::Resize(int width, int height) {
    SDL_SetWindowSize(window_.get(), width, height);
    // The display answers in its own time.
    for (int tries = 0; tries < 100; ++tries) {
        SDL_PumpEvents();
        if (SizeInPixels() == Vec2(width, height)) return true;
        SDL_Delay(10);
    }
    return false;
}

void SdlWindow::ShowMessageBox(const std::string& text, bool isError) {
    if (!PrepareBoxProcess()) return;
    boxParent = getpid();
    isOpeningBox = true;
    SDL_ShowSimpleMessageBox(isError ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING, SDL_GetWindowTitle(window_.get()),
                             WrapForBox(text).c_str(), nullptr);
    isOpeningBox = false;
    boxProcess->pid = 0;
}

void SdlWindow::CloseMessageBoxes() {
    if (!boxProcess) return;
    boxProcess->closed = true;
    if (const pid_t pid = boxProcess->pid; pid > 0) kill(pid, SIGKILL);
}

void SdlWindow::SetSynchronised(bool synchronised) {
    if (std::exchange(synchronised_, synchronised) != synchronised) SDL_RenderSetVSync(renderer_.get(), synchronised);
}

void SdlWindow::SetBeforePresent(std::function<void()> hook) {
    beforePresent_ = std::move(hook);
}

Bitmap SdlWindow::ReadPixels() const {
    const glm::ivec2 size = SizeInPixels();
    Bitmap picture(size.x, size.y);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                             size.x * static_cast<int>(sizeof(Pixel))) != 0) {
        Fail("Cannot read the window's pixels");
    }
    // Some drivers leave what blending made of the alpha channel, which nobody sees in a window.
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

Display SdlWindow::CurrentDisplay() const {
    const glm::ivec2 size = SizeInPixels();
    Display display{{size.x, size.y}, 0};
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &display.dpi, nullptr, nullptr);
    return display;
}

Vec2 SdlWindow::Size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

Vec2 SdlWindow::SizeInPixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

Vec2 SdlWindow::ToScreenPoint(Vec2 windowPoint) const {
    const Vec2 share = windowPoint / Size();
    return Vec2(share.x, 1 - share.y) * Screen::Size();
}

std::unique_ptr<BackendTexture> SdlWindow::CreateTexture(int width, int height) {
    return std::make_unique<SdlTexture>(renderer_.get(), width, height);
}

void SdlWindow::Draw(const Geometry& geometry, int width, int height, Pixel background) {
    SDL_Renderer* renderer = renderer_.get();
    const glm::ivec2 size = SizeInPixels();
    const bool isReduced = (width != size.x || height != size.y) && UseReducedTarget(width, height);
    if (isReduced) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        DrawBatches(geometry, background);
        SDL_SetRenderTarget(renderer, nullptr);
    }
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (isReduced) {
        SDL_RenderCopy(renderer, reduced_.get(), nullptr, nullptr);
    } else {
        DrawBatches(geometry, background);
    }
    if (beforePresent_) beforePresent_();
    const CostSpan presenting(FrameCost::Present);
    SDL_RenderPresent(renderer);
}

bool SdlWindow::UseReducedTarget(int width, int height) {
    if (std::exchange(reducedSize_, {width, height}) != Resolution{width, height}) {
        reduced_.reset(
            SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, width, height));
    }
    return reduced_ && SDL_SetRenderTarget(renderer_.get(), reduced_.get()) == 0;
}

void SdlWindow::DrawBatches(const Geometry& geometry, Pixel background) {
    static_assert(sizeof(Pixel) == sizeof(SDL_Color));
    if (background != Pixel{0, 0, 0, 255}) {
        SDL_SetRenderDrawColor(renderer_.get(), background.r, background.g, background.b, 255);
        SDL_RenderFillRect(renderer_.get(), nullptr);
    }
    constexpr int stride = sizeof(Vertex);
    for (const Batch& batch : geometry.batches) {
        // The library checks every vertex that it is given, so a batch hands over only its own.
        const auto indices = geometry.indices.subspan(batch.firstIndex, batch.indexCount);
        const Vertex& first = geometry.vertices[batch.firstVertex];
        SDL_Texture* texture = static_cast<SdlTexture&>(*batch.texture).handle.get();
        SDL_SetTextureBlendMode(texture, batch.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometryRaw(renderer_.get(), texture, &first.position.x, stride,
                              reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.texturePoint.x, stride,
                              batch.vertexCount, indices.data(), batch.indexCount, sizeof(int));
    }
}

} // namespace platform
