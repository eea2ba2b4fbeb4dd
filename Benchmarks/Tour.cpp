// The game in a real window, driven through real pointer events on the virtual clock. Frames follow each other with
// no pause, so that each costs what the engine and the display driver need for it.

#include "Benchmarks/SystemBench.h"
#include "Platform/Canvas/Canvas.h"
#include "Platform/Canvas/Layout.h"
#include "Platform/Canvas/Pointer.h"
#include "Platform/Core/Files.h"
#include "Platform/Core/FrameCosts.h"
#include "Platform/Core/Service.h"
#include "Platform/Graphics/FileFormats.h"
#include "Platform/Graphics/Renderer.h"
#include "Platform/Input/Input.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Stage.h"
#include "Platform/Sdl/DesktopHost.h"
#include "Platform/Sdl/SdlAudioOutput.h"
#include "Platform/Sdl/SdlWindow.h"
#include "Platform/Storage/Preferences.h"
#include "Tests/Support/Harness.h"
#include "Tests/Support/Scenario.h"
#include "_Game/Scripts/Gameplay/EvolveEffect.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ranges>
#include <unordered_map>

namespace systembench {
namespace {

namespace Scene = platform::Scene;

/// Sixteen dragons in the meadow, and one in each further area so that all of them are open.
constexpr std::string_view fullField = R"({"mergesDone": 1, "pendingPets": 0, "coin": 1000000,
    "arrCows": [3, 3, 3, 3, 3, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0]})";

/// How long a screen counts as opening, from the tap on its button.
constexpr double openingSeconds = 1;
constexpr int measuredFrames = 120;
constexpr int measuredBlocks = 5;
/// After the first openings, the tour opens everything again and again until this much play has passed, and counts
/// what the atlas did after the first minute: by then a player has seen every screen, and the pages hold them all.
constexpr double playSeconds = 120;
constexpr double settlingSeconds = 60;
/// The frames that count as the start of play, from the tap on the title.
constexpr int playStartFrames = 60;

/// Whether the field is in play, with nothing in front of the buttons below it.
bool IsOnField() {
    const auto game = Gameplay::Instance();
    if (!game || !game->IsStarted() || game->IsShowingTutorial() || Scene::FindFirst<EvolveEffect>()) return false;
    const auto button = Scene::Find("Hud/Buttons/MenuButton");
    if (!button || !button->Rectangle()) return false;
    platform::Layout::RebuildChanged();
    const platform::Vec2 center = button->Rectangle()->WorldRect().Center();
    const auto hit = platform::Pointer::HitAt(platform::Canvas::WorldToScreen({center, 0}));
    return hit && hit->IsWithin(*button);
}

/// How long the threads of this process have waited for a processor while they could run, by the kernel's count. The
/// rasteriser of a window without a GPU splits each frame between threads of its own and waits for the last of them,
/// so one that waits for a processor holds up the whole frame, whatever the frame draws.
class ProcessorWaits {
public:
    /// The longest that any one thread waited since the last call, in seconds.
    double Take() {
        std::unordered_map<std::string, double> now;
        std::error_code failed;
        for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task", failed)) {
            std::ifstream stat(thread.path() / "schedstat");
            double running = 0;
            double waiting = 0;
            if (stat >> running >> waiting) now[thread.path().filename().string()] = waiting / 1e9;
        }
        double longest = 0;
        for (const auto& [thread, waited] : now) {
            if (const auto before = last_.find(thread); before != last_.end())
                longest = std::max(longest, waited - before->second);
        }
        last_ = std::move(now);
        return longest;
    }

private:
    std::unordered_map<std::string, double> last_;
};

/// Pictures of the window at chosen frames: each a PNG file named after the window's size and what it shows, and a
/// line in a list beside them that tells whether that frame left a picture out. The window's pixels are read in the
/// frame that drew them, before they are presented; the files are written later, when Write is called between
/// openings, so that encoding them holds up none of the frames that the tour measures.
class Shots {
public:
    Shots(std::filesystem::path folder, Size size) : folder_(std::move(folder)), size_(size.Name()) {
        std::filesystem::create_directories(folder_);
        list_.open(folder_ / (size_ + "-shots.txt"), std::ios::trunc);
        if (!list_) throw platform::Error(fmt::format("Cannot write in {}", folder_.string()));
    }

    /// `frame` tells a reader which frame it was, as "frame 2 of the opening".
    void Keep(const std::string& name, platform::Bitmap picture, bool complete, const std::string& frame) {
        kept_.push_back({name, std::move(picture), complete, frame});
    }

    /// Notes in the list a picture that no frame gave.
    void Miss(const std::string& name) {
        list_ << FileName(name) << " missing: no frame showed it\n" << std::flush;
        std::fprintf(stderr, "No frame gave the shot %s.\n", name.c_str());
    }

    void Write() {
        for (const Kept& shot : std::exchange(kept_, {})) {
            const std::string file = FileName(shot.name);
            platform::WriteWholeFile(folder_ / file, platform::FromBytes(platform::EncodePngFile(shot.picture)));
            list_ << file
                  << (shot.complete ? " complete"
                                    : " INCOMPLETE (a picture left out, or shown coarser, for a later frame)")
                  << ", " << shot.frame << "\n"
                  << std::flush;
        }
    }

private:
    struct Kept {
        std::string name;
        platform::Bitmap picture;
        bool complete = true;
        std::string frame;
    };

    /// "1440x2560-DragonBook-0s.png" for "Dragon Book-0s".
    std::string FileName(const std::string& name) const {
        std::string file = size_ + "-";
        for (std::size_t i = 0; i < name.size(); ++i) {
            if (name[i] == ' ') continue;
            file += i > 0 && name[i - 1] == ' ' ? static_cast<char>(std::toupper(name[i])) : name[i];
        }
        return file + ".png";
    }

    std::filesystem::path folder_;
    std::string size_;
    std::ofstream list_;
    std::vector<Kept> kept_;
};

class Tour : public Harness {
public:
    Tour(std::string floor, Size size, const std::filesystem::path& shots)
        : window_("Kessor Dragons"), floor_(std::move(floor)), size_(size) {
        if (!window_.Resize(size.width, size.height))
            throw platform::Error(fmt::format("The display has no room for a window of {}", size.Name()));
        setup.preparations.insert(setup.preparations.begin(), [this] {
            platform::Screen::SetDisplay(window_.CurrentDisplay());
            renderer_ = std::make_shared<platform::Renderer>(window_);
            renderer_->SetDecodeWait(platform::Renderer::windowDecodeWait);
            platform::Provide<platform::Renderer>(renderer_);
            platform::FrameCosts::SetEnabled(true);
            platform::Provide<platform::AudioOutput>(platform::OpenSdlAudioOutputSoon());
        });
        onFrameTimed = [this](double seconds) {
            SDL_PumpEvents();
            frameSeconds_ = seconds;
            const platform::FrameCosts::Seconds costs = platform::FrameCosts::Take();
            const double waited = waits_.Take();
            const bool drawn = platform::FindService<platform::Renderer>() != nullptr;
            const bool complete = !drawn || renderer_->IsComplete();
            incompleteFrames_ += !complete;
            if (CountPlay(seconds))
                playStartFrames_.push_back({seconds, Gameplay::Instance() ? "play" : "title", costs, waited, complete});
            if (opening_.empty()) return;
            openingFrames_.push_back({seconds, opening_, costs, waited, complete});
            if (seconds > worstOpening_) {
                worstOpening_ = seconds;
                worstScreen_ = opening_;
            }
        };
        window_.Show({});
        window_.SetSynchronised(false);
        if (!shots.empty()) PlanShots(shots);
    }

    ~Tour() override {
        renderer_.reset();
        Kill();
    }

    void Run() {
        Start();
        if (!RunUntil([&, tap = AuthoredText("scenes/Title", "Canvas/Tap")] { return Sees(tap); }, 30))
            throw platform::Error("The title did not show");
        platform::Preferences::SetText("GameData", std::string(fullField));
        tapped_ = true;
        Tap({0, 0});
        ReachField();
        RunSeconds(3);

        MeasureFullField();
        MeasureOpenings();
        // Opened once, each screen has been built and its pictures are in the pages; from here on a player only comes
        // back to them.
        while (playedSeconds_ < playSeconds) OpenEverything();
        Report("peak-mib", PeakMebibytes());
        constexpr double mebibyte = 1 << 20;
        Report("one-tap-mib", static_cast<double>(OneTapBytes()) / mebibyte);
        // What the textures took at the end, when every screen and area has been shown and read ahead.
        Report("pages-mib", static_cast<double>(renderer_->AtlasPageBytes()) / mebibyte);
        Report("standalone-mib", static_cast<double>(renderer_->StandaloneBytes()) / mebibyte);
        Report("pages-cleared", static_cast<double>(renderer_->AtlasPagesCleared()));
        Report("pages-cleared-after-first-minute",
               static_cast<double>(renderer_->AtlasPagesCleared() - pagesClearedAtFirstMinute_));
        Report("incomplete-frames", incompleteFrames_);
        Report("play-start-worst-ms", worstPlayStart_ * 1000);
        Report("openings", static_cast<double>(openings_));
        Quit();
    }

private:
    struct Frame {
        double seconds = 0;
        std::string screen;
        platform::FrameCosts::Seconds costs{};
        double processorWait = 0;
        /// A frame that left a picture for later is fast for want of it.
        bool complete = true;
    };
    static constexpr std::size_t reportedFrames = 10;

    /// A picture to take in the first frame for which `due` holds, and, for an opening, one a second later.
    struct Wanted {
        std::string name;
        std::function<bool()> due;
        bool isOpening = false;
    };

    /// Follows the time of play, which begins with the first frame of the field's scene, and tells whether this frame
    /// is one of its start: from the tap on the title, whose frames go on while the field loads, to the first frames
    /// of the field.
    bool CountPlay(double seconds) {
        if (Gameplay::Instance()) {
            const double before = std::exchange(playedSeconds_, playedSeconds_ + frameSeconds);
            if (before < settlingSeconds && playedSeconds_ >= settlingSeconds)
                pagesClearedAtFirstMinute_ = renderer_->AtlasPagesCleared();
        } else if (!tapped_) {
            return false;
        }
        if (playStartFramesLeft_ == 0) return false;
        --playStartFramesLeft_;
        worstPlayStart_ = std::max(worstPlayStart_, seconds);
        return true;
    }

    void MeasureFullField() {
        std::vector<double> drawn;
        std::vector<double> bare;
        std::vector<double> floor;
        int drawCalls = 0;
        for (int block = 0; block < measuredBlocks; ++block) {
            drawn.push_back(MeanFrame());
            drawCalls = std::max(drawCalls, renderer_->DrawCalls());
            platform::Provide<platform::Renderer>(nullptr);
            bare.push_back(MeanFrame());
            platform::Provide<platform::Renderer>(renderer_);
            if (!floor_.empty()) {
                floor.push_back(
                    RunProcess(fmt::format("{} {} {}", floor_, measuredFrames, size_.Name())).values.at("frame-ms"));
            }
        }
        if (!floor.empty()) Report("floor-frame-ms", Median(floor));
        // A loaded machine stalls some frames whatever they draw; this tells the openings' worst from such stalls.
        std::fprintf(stderr, "The worst frame of the full field took %.2f ms.\n", worstField_ * 1000);
        Report("frame-ms", Median(drawn) * 1000);
        Report("logic-ms", Median(bare) * 1000);
        Report("draw-calls", drawCalls);
    }

    double MeanFrame() {
        double total = 0;
        for (int i = 0; i < measuredFrames; ++i) {
            RunFrames();
            total += frameSeconds_;
            if (platform::FindService<platform::Renderer>()) worstField_ = std::max(worstField_, frameSeconds_);
        }
        return total / measuredFrames;
    }

    static double Median(std::vector<double> values) {
        std::ranges::sort(values);
        return values[values.size() / 2];
    }

    /// Every screen and area that the tour visits, in turn.
    void OpenEverything() {
        const auto inMenu = [this](const std::string& button) {
            Press("MenuButton");
            RunSeconds(0.5);
            Open(button);
        };
        for (const char* button : {"DragonShop", "UpgradeShop", "GemShop", "Doubler"}) Open(button);
        for (const char* button : {"Dragon Book", "Achievements", "Statistics", "Options"}) inMenu(button);
        Open("Offer", [] { Gameplay::Instance()->OpenDiamondOfferPopup(); });
        Open("Area full", [] { Gameplay::Instance()->ShowAreaFullPopup(); });
        for (const char* area : {"Area2", "Area3", "Area4"}) Open(area);
        Open("Reborn", [] { Gameplay::Instance()->OpenRebornPopup(false); });
        Open("Area1");
    }

    /// The bytes that the pictures of the field take decoded at their size at rest, with those of every screen and
    /// area that one tap on the field opens: what the atlas needs to hold for the next tap to show at once. Glyphs
    /// aside.
    std::size_t OneTapBytes() {
        std::unordered_map<std::uint64_t, std::size_t> needed;
        const auto note = [&](const std::function<void()>& tap) {
            renderer_->RecordShown(true);
            tap();
            RunSeconds(openingSeconds);
            needed.insert(renderer_->Shown().begin(), renderer_->Shown().end());
        };
        note([] {});
        for (const char* button : {"DragonShop", "UpgradeShop", "GemShop", "Doubler", "MenuButton"}) {
            note([&] { Press(button); });
            ReachField();
        }
        for (const char* area : {"Area2", "Area3", "Area4"}) {
            note([&] { Press(area); });
            ReachField();
            Press("Area1");
            RunSeconds(openingSeconds);
            ReachField();
        }
        renderer_->RecordShown(false);
        std::size_t bytes = 0;
        for (const auto& [sprite, taken] : needed) bytes += taken;
        return bytes;
    }

    void MeasureOpenings() {
        if (shots_) shots_->Write();
        measuring_ = true;
        OpenEverything();
        measuring_ = false;
        Report("worst-opening-ms", worstOpening_ * 1000);
        Report("opening-frames", static_cast<double>(openingFrames_.size()));
        std::fprintf(stderr, "The worst opening frame was that of %s.\n", worstScreen_.c_str());
        PrintWorstFrames(openingFrames_);
        std::fprintf(stderr, "The worst frames of the first second of play:\n");
        PrintWorstFrames(playStartFrames_);
    }

    /// Where the time of the worst opening frames went, in milliseconds by step: those that took longest, then those
    /// that took longest before presenting, which a loaded machine disturbs less. Spans nest: the draw list holds the
    /// decode waits, glyphs and uploads, drawing holds presenting, and building a template holds reading its files.
    /// The last column is the longest that any thread of the game, the rasteriser's among them, waited for a processor
    /// in that frame: it tells a busy machine from what the frame itself cost.
    static void PrintWorstFrames(std::vector<Frame> frames) {
        std::string header = fmt::format("{:<14} {:>7}", "opening", "frame");
        for (int i = 0; i < platform::FrameCosts::count; ++i) {
            header += fmt::format(" {:>8.8}", platform::EnumName(static_cast<platform::FrameCost>(i)));
        }
        header += fmt::format(" {:>8} {:>8}", "CpuWait", "Complete");
        const auto present = [](const Frame& frame) { return frame.costs[int(platform::FrameCost::Present)]; };
        const auto print = [&](const auto& longest) {
            std::ranges::sort(frames, std::greater{}, longest);
            std::fprintf(stderr, "%s\n", header.c_str());
            for (const Frame& frame : frames | std::views::take(reportedFrames)) {
                std::string line = fmt::format("{:<14} {:>7.2f}", frame.screen, frame.seconds * 1000);
                for (const double spent : frame.costs) line += fmt::format(" {:>8.2f}", spent * 1000);
                line += fmt::format(" {:>8.2f} {:>8}", frame.processorWait * 1000, frame.complete ? "yes" : "no");
                std::fprintf(stderr, "%s\n", line.c_str());
            }
        };
        print(&Frame::seconds);
        print([&](const Frame& frame) { return frame.seconds - present(frame); });
    }

    void Open(const std::string& name, const std::function<void()>& opener = {}) {
        ++openings_;
        if (measuring_) opening_ = name;
        if (measuring_ && shots_) WantOpening(name);
        if (opener) {
            // What a tap would have done within a frame is counted with the frame after it.
            const auto start = std::chrono::steady_clock::now();
            opener();
            // Untimed, so that this frame is counted once, with the opener's costs.
            const auto timed = std::exchange(onFrameTimed, {});
            RunFrames();
            onFrameTimed = timed;
            onFrameTimed(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        } else {
            Press(name);
        }
        RunSeconds(openingSeconds);
        if (shots_) FinishShots();
        opening_.clear();
        ReachField();
    }

    /// Takes a picture of the title once it asks for a tap, of the field's first frame, and of each screen and area
    /// at the first two frames of its first opening and a second into it.
    void PlanShots(const std::filesystem::path& folder) {
        shots_.emplace(folder, size_);
        // Read once the program runs, from the title as the content words it.
        wanted_.push_back({"Title", [this, tap = std::optional<std::string>()]() mutable {
                               if (!tap) tap = AuthoredText("scenes/Title", "Canvas/Tap");
                               return Sees(*tap);
                           }});
        wanted_.push_back({"Field", [] { return Gameplay::Instance() != nullptr; }});
        window_.SetBeforePresent([this] { TakeDueShots(); });
    }

    /// The first frame that shows an opening is the first, from the tap's release or the call that opens it, in which
    /// anything has been made, shown or hidden. What changes while the finger is still down is the field's own doing.
    void WantOpening(const std::string& name) {
        openingPicture_ = pictures_;
        const auto changed = [version = platform::Stage::Current().StructureVersion()]() mutable {
            const std::uint64_t now = platform::Stage::Current().StructureVersion();
            if (platform::Input::PointerHeld()) version = now;
            return now != version;
        };
        wanted_.push_back({name + "-0s", changed, true});
    }

    void TakeDueShots() {
        ++pictures_;
        std::vector<Wanted> later;
        for (Wanted& wanted : std::exchange(wanted_, {})) {
            if (!wanted.due()) {
                later.push_back(std::move(wanted));
                continue;
            }
            const std::string frame = wanted.isOpening || !opening_.empty()
                                          ? fmt::format("frame {} of the opening", pictures_ - openingPicture_)
                                          : fmt::format("frame {} of the tour", pictures_);
            shots_->Keep(wanted.name, window_.ReadPixels(), renderer_->IsComplete(), frame);
            if (!wanted.isOpening) continue;
            // The frame after the first, and the opening once it has settled.
            const std::string name = wanted.name.substr(0, wanted.name.size() - 3);
            later.push_back({name + "-next", [this, at = pictures_ + 1] { return pictures_ == at; }});
            later.push_back(
                {name + "-1s", [this, at = pictures_ + platform::RoundToEven(openingSeconds / frameSeconds)] {
                     return pictures_ == at;
                 }});
        }
        wanted_ = std::move(later);
    }

    /// Lets the opening run until its second picture is taken, even when its first frame came late, then writes them.
    void FinishShots() {
        if (!RunUntil([this] { return wanted_.empty(); }, openingSeconds)) {
            for (const Wanted& wanted : std::exchange(wanted_, {})) shots_->Miss(wanted.name);
        }
        shots_->Write();
    }

    /// Closes whatever covers the field, as a player would.
    void ReachField() {
        for (int tries = 0; !IsOnField(); ++tries) {
            if (tries == 40) throw platform::Error("The tour is stuck on this screen:\n" + Dump());
            for (const char* button : {"Panel/Close", "Back", "Close", "Ok", "Finished/Continue"}) {
                if (TryPress(button)) break;
            }
            if (!Gameplay::Instance()) Tap({0, 0});
            RunSeconds(0.5);
        }
        // An achievement of the tour may have brought its banner over the area buttons.
        if (TryPress("AchievementBanner")) RunSeconds(0.6);
    }

    bool TryPress(std::string_view name) {
        try {
            Press(name);
            return true;
        } catch (const platform::Error&) {
            return false;
        }
    }

    platform::SdlWindow window_;
    std::string floor_;
    Size size_;
    std::shared_ptr<platform::Renderer> renderer_;
    double frameSeconds_ = 0;
    double worstField_ = 0;
    std::string opening_;
    double worstOpening_ = 0;
    std::string worstScreen_;
    std::vector<Frame> openingFrames_;
    std::vector<Frame> playStartFrames_;
    bool measuring_ = false;
    int openings_ = 0;
    double incompleteFrames_ = 0;
    double playedSeconds_ = 0;
    std::size_t pagesClearedAtFirstMinute_ = 0;
    bool tapped_ = false;
    int playStartFramesLeft_ = playStartFrames;
    double worstPlayStart_ = 0;
    ProcessorWaits waits_;
    std::optional<Shots> shots_;
    std::vector<Wanted> wanted_;
    /// The pictures drawn so far, and how many there were when the current opening began.
    int pictures_ = 0;
    int openingPicture_ = 0;
};

} // namespace

int RunTour(Size size, const std::string& floor, const std::filesystem::path& shots) {
    platform::UseDesktopMemorySettings();
    Tour(floor, size, shots).Run();
    return 0;
}

} // namespace systembench
