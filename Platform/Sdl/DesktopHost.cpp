#include "Platform/Sdl/DesktopHost.h"

#include "Platform/Core/LogFile.h"
#include "Platform/Core/Notices.h"
#include "Platform/Core/Service.h"
#include "Platform/Device/AddressOpener.h"
#include "Platform/Device/Clipboard.h"
#include "Platform/Graphics/Renderer.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Input/Input.h"
#include "Platform/Sdl/SdlAudioOutput.h"
#include "Platform/Sdl/SdlInput.h"
#include "Platform/Sdl/SdlWindow.h"
#include "Platform/Storage/DataFolder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <malloc.h>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {
namespace {

constexpr std::string_view usage = R"(Usage: {} [OPTION]...

  --data-dir DIR   keep saves and the log in DIR
  --profile NAME   start with that launch profile
  --verbose        write the whole log, information and warnings too, whatever
                   the launch profile says, and also to the terminal
  --report-start   print the seconds to the first picture and to the first
                   moment that the game takes input, then quit; a start that
                   fails prints "start-failed" in place of the second, and its
                   problems on the error stream, and quits with status 1
  --check-content  load all of the game's data, name each mistake in it
                   with its file and place, and quit; fails if there is one
  --version        print the version
  --help           print this text
)";

struct UsageError : Error {
    using Error::Error;
};

struct Options {
    std::string dataFolder;
    std::string profile;
    bool verbose = false;
    bool reportStart = false;
    bool checkContent = false;
    bool version = false;
    bool help = false;
};

Options ReadOptions(std::span<char* const> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view flag = arguments[i];
        if (flag == "--data-dir" || flag == "--profile") {
            if (++i == arguments.size() || !*arguments[i]) throw UsageError(fmt::format("{} needs a value", flag));
            (flag == "--profile" ? options.profile : options.dataFolder) = arguments[i];
        } else if (flag == "--verbose") {
            options.verbose = true;
        } else if (flag == "--report-start") {
            options.reportStart = true;
        } else if (flag == "--check-content") {
            options.checkContent = true;
        } else if (flag == "--version") {
            options.version = true;
        } else if (flag == "--help") {
            options.help = true;
        } else {
            throw UsageError(fmt::format("Unknown option \"{}\"; try --help", flag));
        }
    }
    return options;
}

/// The profile's name as the program spells it.
std::string FindProfile(const DesktopProgram& program, const std::string& wanted) {
    Resources::SetFolders(program.setup.resourceFolders);
    const std::vector<std::string> names = program.listProfiles();
    for (const std::string& name : names) {
        if (EqualsIgnoringCase(name, wanted)) return name;
    }
    throw UsageError(fmt::format("Unknown profile \"{}\"; the profiles are: {}", wanted, Join(names, ", ")));
}

// Not an AppStatic, since a signal handler may touch nothing else.
volatile std::sig_atomic_t signalled = 0;

// A closed terminal or a logout (SIGHUP) ends the game as a request to stop does, with its quit save.
void CatchSignals() {
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(number, [](int) {
            signalled = 1;
            SdlWindow::CloseMessageBoxes();
        });
    }
    std::signal(SIGPIPE, SIG_IGN);
}

/// A start that stopped at a file of the game that its loader rejects, or at a store that cannot be opened.
struct StartFailure : Error {
    explicit StartFailure(std::vector<std::string> lines)
        : Error(fmt::format("{} problems stopped the start", lines.size())), lines(std::move(lines)) {}
    std::vector<std::string> lines;
};

class SdlClipboard final : public SystemClipboard {
public:
    std::string Text() const override {
        const SdlPointer<char, SDL_free> text(SDL_GetClipboardText());
        return text ? text.get() : "";
    }
    void SetText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

using SteadyClock = std::chrono::steady_clock;

/// For --report-start: the moments of a start, in seconds from the host's own, on the standard output. A start that
/// ends on its error screen never takes input, so it is told as "start-failed", and its screen does not wait for the
/// player: whoever times starts has no one to press its button.
class StartReport {
public:
    void Want() { wanted_ = true; }
    bool Wanted() const { return wanted_; }
    /// The game checks itself before it says that it takes input, so the moment it gives may lie a frame back.
    void Interactive(double secondsAgo) {
        interactiveAt_ = SteadyClock::now() -
                         std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(secondsAgo));
    }
    void Failed() {
        if (!wanted_) return;
        Print("start-failed", SteadyClock::now());
        wanted_ = false;
    }

    /// After each frame. Asks the application to quit once both moments are told.
    void AfterFrame(Application& application) {
        if (!wanted_) return;
        // A picture that still lacks a sprite is not the first frame yet.
        if (!shownAt_ && Service<Renderer>().IsComplete()) {
            shownAt_ = SteadyClock::now();
            Print("first-frame", *shownAt_);
        }
        if (interactiveAt_ && shownAt_) {
            // Input is taken from the first frame on at the earliest.
            Print("interactive", std::max(*interactiveAt_, *shownAt_));
            application.RequestQuit();
            wanted_ = false;
        }
    }

private:
    void Print(const char* moment, SteadyClock::time_point at) const {
        fmt::print("{} {:.4f}\n", moment, std::chrono::duration<double>(at - start_).count());
        std::fflush(stdout);
    }

    bool wanted_ = false;
    std::optional<SteadyClock::time_point> shownAt_;
    std::optional<SteadyClock::time_point> interactiveAt_;
    SteadyClock::time_point start_ = SteadyClock::now();
};

/// Feeds a running application with a window's events and paces its frames.
class FrameLoop {
public:
    FrameLoop(Application& application, SdlWindow& window, DataFolderLock& lock, StartReport& report)
        : application_(application), window_(window), lock_(lock), input_(window), report_(report) {}

    /// Until the window is closed, a signal comes, or the start fails.
    void Run() {
        while (!signalled && !application_.IsQuitRequested() && application_.StartFailures().empty()) {
            // The wait is short because a signal does not end it.
            if (application_.IsPaused()) SDL_WaitEventTimeout(nullptr, 100);
            // A copy started on the same folder gave way to this one, and this one says why it comes forward. The
            // other one leaves this one's log alone, so the line is written here. Any number of knocks while the
            // notice stands make it no more than one.
            if (lock_.TakeKnock()) {
                window_.Raise();
                Log::Error("Another copy was started on the data folder {}, and ended, since this one runs there",
                           Application::Setup().dataFolder.string());
                Notices::PostUnlessShown({"Already running", "The game was started again, but it is already running "
                                                             "here. Go on playing in this window."});
            }
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
            if (application_.IsPaused()) continue;
            application_.Frame();
            report_.AfterFrame(application_);
            FollowRequests();
            WaitForNextFrame();
        }
        application_.Quit();
    }

private:
    void Handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) return application_.RequestQuit();
        if (event.type != SDL_WINDOWEVENT) return input_.Handle(event);
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: input_.CancelTouches(); return application_.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return application_.SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_LOST: input_.CancelTouches(); return application_.SetFocused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return application_.SetFocused(true);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return Screen::SetDisplay(window_.CurrentDisplay());
        default: return;
        }
    }

    void FollowRequests() {
        // Until the program takes input its frames wait neither for the display nor for the frame rate: see below.
        window_.SetSynchronised(Screen::TargetFrameRate() > 0 && application_.IsInteractive());
        if (const bool wanted = Input::IsTextInputActive(); wanted != bool(SDL_IsTextInputActive())) {
            wanted ? SDL_StartTextInput() : SDL_StopTextInput();
        }
        Screen::SleepTimeout() == Screen::NeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }

    // Where the display already paces the frames, the deadline has always passed. A late frame is not made up for.
    // Until the program takes input, a frame that has work for the next follows at once: the boot steps a frame apart,
    // and the scene's first frames wait for their pictures, which would otherwise keep the player waiting a display
    // period each, for nothing that anyone could see. One that waits for a time or for the player is paced.
    void WaitForNextFrame() {
        const int rate = Screen::TargetFrameRate();
        if (rate <= 0) return;
        if (!application_.IsInteractive() && (application_.HasFrameWork() || !Service<Renderer>().IsComplete())) {
            deadline_ = SteadyClock::now();
            return;
        }
        const SteadyClock::duration period = SteadyClock::duration(std::chrono::seconds(1)) / rate;
        deadline_ = std::max(deadline_ + period, SteadyClock::now() - period / 2);
        std::this_thread::sleep_until(deadline_);
    }

    Application& application_;
    SdlWindow& window_;
    DataFolderLock& lock_;
    SdlInput input_;
    StartReport& report_;
    SteadyClock::time_point deadline_ = SteadyClock::now();
};

/// The lines that open and close the log of a run, with the version.
class RunLines {
public:
    explicit RunLines(const ApplicationSetup& setup)
        : log_(setup.log), name_(fmt::format("{} {}", setup.productName, setup.version)) {
        log_(LogLevel::Info, fmt::format("{} starts, in the data folder {}", name_, setup.dataFolder.string()));
    }
    ~RunLines() { log_(LogLevel::Info, name_ + " stops"); }
    RunLines(const RunLines&) = delete;

private:
    LogSink log_;
    std::string name_;
};

// Found without the resource library, which may not stand.
std::filesystem::path FontFile(const DesktopProgram& program) {
    for (const auto& folder : program.setup.resourceFolders) {
        if (std::error_code ignored; std::filesystem::is_regular_file(folder / "fonts/main.otf", ignored)) {
            return folder / "fonts/main.otf";
        }
    }
    return {};
}

/// Shows why the start failed, and keeps the window until the player has read it.
void ShowStartFailure(SdlWindow& window, const std::vector<std::string>& lines, const std::filesystem::path& font) {
    for (const std::string& line : lines) fmt::print(stderr, "{}\n", line);
    std::fflush(stderr);
    window.ShowNotice("The game cannot start", lines, "Quit", font, [] { return signalled != 0; });
}

void ReportStartFailure(SdlWindow& window, const std::vector<std::string>& lines, const std::filesystem::path& font,
                        StartReport& report) {
    if (!report.Wanted()) return ShowStartFailure(window, lines, font);
    report.Failed();
    for (const std::string& line : lines) fmt::print(stderr, "{}\n", line);
    std::fflush(stderr);
}

/// For a start that cannot claim its data folder, so that no application runs to tell the player: the window says
/// it, and the standard error stream gets it as the program's failure.
void RefuseFolder(SdlWindow& window, const DesktopProgram& program, const std::string& heading,
                  const std::string& text) {
    window.Show({});
    window.ShowNotice(heading, {text}, "OK", FontFile(program), [] { return signalled != 0; });
}

void Run(const DesktopProgram& program, const Options& options, StartReport& report) {
    ApplicationSetup setup = program.setup;
    if (!options.profile.empty()) setup.profile = FindProfile(program, options.profile);
    setup.dataFolder =
        options.dataFolder.empty() ? DefaultDataFolder(program.command) : std::filesystem::absolute(options.dataFolder);

    // The window comes first, still hidden, so that a run without a display leaves no folder behind.
    CatchSignals();
    SdlWindow window(setup.productName);
    // A player who started the game from a menu sees no terminal.
    std::optional<DataFolderLock> lock;
    try {
        lock.emplace(setup.dataFolder);
    } catch (const FolderInUseError& error) {
        // The log in the folder is the other copy's, which keeps it open and rotates it: this one writes to the
        // standard error stream alone.
        if (!error.heard) RefuseFolder(window, program, "Already running", error.what());
        throw;
    } catch (const IoError& error) {
        // Where the folder can be written at all, its log has the line too.
        LogFile(setup.dataFolder / "log.txt").Append(LogFile::LineOf(LogLevel::Error, error.what()));
        RefuseFolder(window, program, "The game cannot start", error.what());
        throw;
    }
    LogFile logFile(setup.dataFolder / "log.txt");
    setup.log = [&](LogLevel level, std::string_view text) {
        const std::string line = LogFile::LineOf(level, text);
        logFile.Append(line);
        if (options.verbose) std::fputs(line.c_str(), stderr);
    };
    // Whatever the launch profile lets through, these two lines are always written.
    const RunLines runLines(setup);

    if (options.verbose) setup.preparations.insert(setup.preparations.begin(), Log::KeepEnabled);
    setup.preparations.insert(setup.preparations.begin(), [&window] {
        Screen::SetDisplay(window.CurrentDisplay());
        const auto renderer = std::make_shared<Renderer>(window);
        renderer->SetDecodeWait(Renderer::windowDecodeWait);
        Provide<Renderer>(renderer);
        Provide<AudioOutput>(OpenSdlAudioOutputSoon());
        Provide<AddressOpener>(std::make_shared<DesktopAddressOpener>());
        Provide<SystemClipboard>(std::make_shared<SdlClipboard>());
    });

    setup.whenInteractive = [&report](double secondsAgo) { report.Interactive(secondsAgo); };

    std::optional<Application> application;
    try {
        application.emplace(std::move(setup));
    } catch (const ContentError& error) {
        window.Show({});
        ReportStartFailure(window, {error.what()}, FontFile(program), report);
        throw StartFailure({error.what()});
    }
    const auto icon = Resources::Load<Sprite>(program.iconSprite);
    window.Show(icon ? icon->ReadPixels(1) : Bitmap());
    FrameLoop(application.value(), window, *lock, report).Run();
    if (const std::vector<std::string> failures = application->StartFailures(); !failures.empty()) {
        ReportStartFailure(window, failures, FontFile(program), report);
        throw StartFailure(failures);
    }
}

/// For --check-content: the exit status is 1 when a problem is found, and each one goes to the standard output.
int CheckContent(const DesktopProgram& program) {
    if (!program.checkContent) throw UsageError("This program has no content check");
    std::error_code ignored;
    std::string pattern = (std::filesystem::temp_directory_path() / "content-check-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw IoError("Cannot make a folder for the content check");
    const std::filesystem::path folder = pattern;
    ApplicationSetup setup = program.setup;
    setup.firstScene.clear();
    setup.dataFolder = folder / "data";
    std::filesystem::create_directories(setup.dataFolder, ignored);
    // What the loads log as an error is a problem too.
    std::vector<std::string> problems;
    std::mutex lock;
    setup.log = [&](LogLevel level, std::string_view text) {
        const std::lock_guard guard(lock);
        if (level == LogLevel::Error) problems.emplace_back(text);
    };
    try {
        Application application(std::move(setup));
        std::vector<std::string> found = program.checkContent();
        application.Quit();
        const std::lock_guard guard(lock);
        std::ranges::move(found, std::back_inserter(problems));
    } catch (...) {
        std::filesystem::remove_all(folder, ignored);
        throw;
    }
    std::filesystem::remove_all(folder, ignored);
    for (const std::string& problem : problems) fmt::print("{}\n", problem);
    if (problems.empty()) fmt::print("The content is clean.\n");
    return problems.empty() ? 0 : 1;
}

} // namespace

void UseDesktopMemorySettings() {
    // Left to itself, the allocator raises this limit to the largest block freed so far, and then keeps every picture
    // that it decodes.
    constexpr int largeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
}

int RunOnDesktop(DesktopProgram program, std::span<char* const> arguments) {
    StartReport report;
    try {
        const Options options = ReadOptions(arguments);
        if (options.reportStart) report.Want();
        if (options.help) {
            fmt::print(usage, program.command);
        } else if (options.version) {
            fmt::print("{} {}\n", program.setup.productName, program.setup.version);
        } else if (options.checkContent) {
            return CheckContent(program);
        } else {
            UseDesktopMemorySettings();
            Run(program, options, report);
        }
        return 0;
    } catch (const StartFailure&) {
        // Its lines are written already.
        return 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.command, error.what());
        return dynamic_cast<const UsageError*>(&error) ? 2 : 1;
    }
}

} // namespace platform
