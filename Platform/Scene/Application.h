#pragma once

#include "Platform/Core/Clock.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// What the program takes itself to be running on. Rules that differ by platform read it, and tests set it.
enum class PlatformKind { Linux, Android, IOS, Windows, Web };
ENUM_NAMES(PlatformKind, Linux, Android, IOS, Windows, Web)

/// Everything that a run is given from outside. The window host and the test harness each fill one in.
struct ApplicationSetup {
    std::string productName;
    std::string identifier;
    std::string version;
    PlatformKind platform = PlatformKind::Linux;
    /// The launch profile asked for; empty for the default.
    std::string profile;

    std::filesystem::path dataFolder;
    std::vector<std::filesystem::path> resourceFolders;

    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    std::shared_ptr<RandomSource> random = std::make_shared<RandomSource>();
    LogSink log;

    /// Run in order once the engine stands: they register types and provide services.
    std::vector<std::function<void()>> preparations;
    /// Loaded in the first frame, unless empty.
    std::string firstScene;
    /// Called once, when the program first takes input from the player, with how many seconds ago that began. A host
    /// may time its start by it.
    std::function<void(double secondsAgo)> whenInteractive;
};

/// One run of the program: the frame loop and the life of all process-wide state. There is one at a time, and another
/// may follow it in the same process. It has no window and no pace of its own; a host calls `Frame`.
class Application {
public:
    explicit Application(ApplicationSetup setup);
    /// Destroys every object and every AppStatic. Without a `Quit` before it, this is as sudden as a crash.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Raises InvalidOperationError when none is running.
    static Application& Current();
    /// The one that is running, or none.
    static Application* Running();
    static const ApplicationSetup& Setup() { return Current().setup_; }

    void Frame();

    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    void SetFocused(bool focused);
    bool IsFocused() const { return focused_; }

    /// Asks the host to end the run after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }

    /// For the host, between frames: tells everyone that the run ends. No frame follows.
    void Quit();
    bool IsQuitting() const { return quitting_; }

    /// For the program: it takes input from the player, as a title screen does that waits for a tap, since the moment
    /// `since` by `Time::Real`, now unless told. A program that checks itself first says so once the check has passed,
    /// so that a start that stops is never told as one that took input. Only the first call counts.
    void ReportInteractive(std::optional<double> since = std::nullopt);
    bool IsInteractive() const { return interactive_; }
    /// Whether the frame just run left work that the next one goes on with, rather than waiting for a time, the
    /// player or an answer. Until the program takes input, a host runs such frames back to back, and paces the rest.
    bool HasFrameWork() const;

    /// For the program: the start is over, and the player is in the game. The frame after this one still belongs to
    /// the start, so that the first frames of a scene that has just loaded count too.
    void ReportStarted();
    /// Whether the start is over, its last frame included.
    bool HasStarted() const { return framesOfStartLeft_ == 0; }
    /// The messages of the ContentErrors that escaped to the frame loop during the start, and of a store that could
    /// not be opened, each once. A build whose content does not fit, or a device that can keep nothing, cannot be
    /// played: a host that finds any stops calling Frame and shows them.
    const std::vector<std::string>& StartFailures() const { return startFailures_; }

private:
    void TearDown();
    void Watch(const std::exception_ptr& failure);

    ApplicationSetup setup_;
    bool paused_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool quitting_ = false;
    bool interactive_ = false;
    int framesOfStartLeft_ = -1;
    std::vector<std::string> startFailures_;
};

} // namespace platform
