#pragma once

#include "Platform/Input/Input.h"
#include "Platform/Scene/Application.h"
#include "Platform/Scene/SceneObject.h"
#include "Tests/Support/Folders.h"

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

/// A clock that moves only when told to. It starts on a Wednesday at noon, local time.
class VirtualClock final : public platform::Clock {
public:
    platform::TimeSpan Steady() const override { return steady; }
    platform::TimeSpan Elapsed() const override { return elapsed; }
    platform::DateTime UtcNow() const override { return utc; }
    platform::TimeSpan UtcOffsetAt(platform::DateTime) const override { return utcOffset; }

    void Advance(platform::TimeSpan span) {
        Sleep(span);
        steady = steady + span;
    }
    /// Time passes while the machine sleeps: all but the steady clock move.
    void Sleep(platform::TimeSpan span) {
        elapsed = elapsed + span;
        utc = utc + span;
    }

    platform::TimeSpan steady;
    platform::TimeSpan elapsed;
    platform::DateTime utc{2031, 3, 12, 10};
    platform::TimeSpan utcOffset = platform::TimeSpan::FromHours(2);
};

/// A seeded source whose next draws a test may dictate.
class ScriptedRandom final : public platform::RandomSource {
public:
    using RandomSource::RandomSource;

    int Int(int min, int max) override;
    float Float(float min, float max) override;
    float Fraction() override;

    std::deque<int> nextInts;
    std::deque<float> nextFloats; // serves Float and Fraction
};

/// Runs the real program without a window, on a virtual clock and a temporary data folder. The test fixtures and the
/// scenario driver both stand on it.
class Harness {
public:
    static constexpr double frameSeconds = 1.0 / 60;

    Harness();
    virtual ~Harness();

    /// Used by every Start: change it first to pick a profile, a platform or a first scene.
    platform::ApplicationSetup setup;
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>(1);
    /// When set, told the real seconds that each frame took, for the benchmarks.
    std::function<void(double)> onFrameTimed;

    void Start();
    void Quit();
    /// Ends the run without telling anyone, as a crash would.
    void Kill();
    /// Kills the run, and leaves the database as a crash would with its journal lost: `damage` takes the journal as it
    /// stood and gives what is left of it, or nothing for a journal that is gone. The journal's index stays, as a kill
    /// leaves it, unless `keepIndex` is false.
    void KillDamagingJournal(const std::function<std::optional<std::string>(const std::string& journal)>& damage = {},
                             bool keepIndex = true);
    /// Quits, lets time pass, and starts again on the same data folder.
    void Restart(platform::TimeSpan away = {});
    bool IsRunning() const { return application_ != nullptr; }
    platform::Application& App() { return platform::Deref(application_); }

    void RunFrames(int count = 1);
    /// One frame of any length.
    void RunLongFrame(double seconds);
    void RunSeconds(double seconds);
    /// Runs frames until the condition holds; false if it has not within that much virtual time.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10);
    /// The same, for answers from other threads or sockets: the limit is real time.
    bool RunUntilInRealTime(const std::function<bool()>& condition, double seconds = 20);

    /// Adds a resource file, such as "prefabs/Row.json", that hides a shipped one of the same name.
    void WriteResource(const std::string& file, std::string_view content);
    /// Writes the definition asset of a framework class, which hides a shipped one from the next load on; `fields`
    /// are its JSON members, without braces.
    void Define(const std::string& className, const std::string& fields = {});
    /// Lets the gallery's definitions, scenes and templates hide the game's. Call it before Start.
    void UseGallery();
    /// Builds objects from a node in the template format.
    platform::Ref<platform::SceneObject> Build(std::string_view json,
                                               const platform::Ref<platform::SceneObject>& parent = {});

    /// Draws the scene as it stands into a PNG file. It needs no display.
    /// Of another shape than the screen's, it first makes the screen that shape.
    void Screenshot(const std::filesystem::path& file, int width = 540, int height = 960);

    // Playing, through real input. Points are canvas units from the centre of the screen, with y upwards. Each step
    // runs the frames that it needs.

    void TouchDown(platform::Vec2 point);
    void TouchMove(platform::Vec2 point);
    void TouchUp();
    void Tap(platform::Vec2 point);
    /// Moves at an even speed and lets go on the move, so a list glides on.
    void Drag(platform::Vec2 from, platform::Vec2 to, double seconds = 0.25);
    /// Taps the visible thing with that text, or else that object name or end of a path, or else part of a text.
    /// Raises an error when there is none, or when something else covers it.
    void Press(std::string_view textOrName);
    /// Taps the middle of an object, whatever may cover it.
    void TapOn(const platform::SceneObject& object);
    /// Drags one thing of that name onto another. False when there are no two; an error when both are covered.
    bool DragTogether(std::string_view name);
    void TurnWheel(platform::Vec2 point, float notches);
    void Type(std::string_view text);
    void PressKey(platform::Key key);

    /// The texts on the screen, without their tags, in hierarchy order. One behind a popup still counts.
    std::vector<std::string> VisibleTexts() const;
    /// Whether a visible text contains this one.
    bool Sees(std::string_view text) const;
    /// The visible texts and the pressable objects with their positions, one to a line.
    std::string Dump() const;

    /// Whether any line so far, of any level, contains the text.
    bool Logged(std::string_view text) const;
    std::vector<std::string> LogLines() const;
    /// Takes the logged errors that contain the text off the list of unexpected ones, and counts them.
    int TakeErrors(std::string_view text);
    std::vector<std::string> TakeAllErrors();

private:
    TemporaryFolder folder_;
    mutable std::mutex logLock_;
    std::deque<std::string> lines_;
    std::vector<std::string> errors_;
    std::unique_ptr<platform::Application> application_;
};
