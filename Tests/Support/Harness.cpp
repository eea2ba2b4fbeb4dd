/*
 * Runs the real application inside a test, on a clock that moves only when a run method advances
 * it and on files in a temporary folder. The constructor fills `setup`; tests adjust it, and Start
 * builds the application from it. The frame runners all end in RunLongFrame, which advances the
 * clock and then runs one frame. Log lines arrive through a callback into two lists, one of recent
 * lines and one of errors, and a mutex guards both. Quit, Kill and KillDamagingJournal end a run
 * in different ways but leave the data folder for the next Start.
 */
#include "Tests/Support/Harness.h"

#include "Platform/Graphics/Screen.h"

#include "Platform/Core/Files.h"
#include "Platform/Graphics/RenderTarget.h"
#include "Platform/Graphics/Texture.h"
#include "Platform/Scene/Template.h"
#include "Platform/Storage/Database.h"
#include "Tests/Support/GalleryScreens.h"
#include "_Game/Scripts/Program.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

constexpr std::size_t keptLogLines = 5000;

template <class T>
T TakeFront(std::deque<T>& queue) {
    // Copied before the pop, which destroys the element that front() refers to.
    const T value = queue.front();
    queue.pop_front();
    return value;
}

} // namespace

int ScriptedRandom::Int(int min, int max) {
    // A dictated number is returned as it stands, unchecked against the range: with 7 queued,
    // Int(0, 3) gives 7. The seeded source is not drawn from then, so its own sequence stays where
    // it was.
    return nextInts.empty() ? RandomSource::Int(min, max) : TakeFront(nextInts);
}

float ScriptedRandom::Float(float min, float max) {
    return nextFloats.empty() ? RandomSource::Float(min, max) : TakeFront(nextFloats);
}

float ScriptedRandom::Fraction() {
    // Shares its queue with Float, so dictated values go out in the order of the calls, whichever
    // of the two is called.
    return nextFloats.empty() ? RandomSource::Fraction() : TakeFront(nextFloats);
}

Harness::Harness() : setup(GameSetup()) {
    setup.dataFolder = folder_.Path() / "data";
    // The order is the precedence: a file in the temporary folder hides one of the same name in
    // the later folders.
    setup.resourceFolders = {folder_.Path() / "resources", SourceFolder() / "_Game/Resources",
                             BuildFolder() / "Resources"};
    setup.clock = clock;
    setup.random = random;
    // The callback holds `this` and takes the lock, as lines may come from other threads. The
    // environment variable is read once, when the harness is built.
    setup.log = [this, echo = std::getenv("KESSOR_LOG") != nullptr](platform::LogLevel level, std::string_view text) {
        const std::lock_guard guard(logLock_);
        if (echo) fmt::print(stderr, "{}\n", text);
        // Makes room before adding, so the list never exceeds its limit and Logged searches only
        // the newest 5000 lines. The error list has no such limit.
        if (lines_.size() == keptLogLines) lines_.pop_front();
        lines_.emplace_back(text);
        // Each new dragon object announces its collider in the error log.
        if (level == platform::LogLevel::Error && text != "Have Collider") errors_.emplace_back(text);
    };
}

Harness::~Harness() {
    Kill();
}

void Harness::Start() {
    // The database lives in this folder, so it has to exist before the application is built. On a
    // restart it is already there, and the call changes nothing.
    std::filesystem::create_directories(setup.dataFolder);
    application_ = std::make_unique<platform::Application>(setup);
}

void Harness::Quit() {
    // The application hears of the quit while it is still whole, and is destroyed after that. With
    // no run going, both steps do nothing.
    if (application_) application_->Quit();
    Kill();
}

void Harness::Kill() {
    application_.reset();
}

void Harness::KillDamagingJournal(const std::function<std::optional<std::string>(const std::string& journal)>& damage,
                                  bool keepIndex) {
    // Read while the run holds them, since ending it folds the journal into the file and removes its index.
    const std::string file = (setup.dataFolder / platform::Database::fileName).string();
    // A missing file reads as empty, so `damage` gets an empty string both for an empty journal
    // and for none.
    const auto read = [](const std::string& name) {
        return std::filesystem::exists(name) ? platform::ReadWholeFile(name) : std::string();
    };
    const std::string content = platform::ReadWholeFile(file);
    const std::string journal = read(file + "-wal");
    const std::string index = read(file + "-shm");
    Kill();
    // Puts back the file as it was before the run's end folded the journal into it. Without this
    // the changes would survive the loss of the journal.
    platform::WriteWholeFile(file, content);
    if (keepIndex && !index.empty()) {
        platform::WriteWholeFile(file + "-shm", index);
    } else {
        std::filesystem::remove(file + "-shm");
    }
    // An empty string and no value differ: the first leaves a journal file of zero bytes, the
    // second removes the file. Without a `damage` function the journal is removed.
    const std::optional<std::string> left = damage ? damage(journal) : std::nullopt;
    if (left) {
        platform::WriteWholeFile(file + "-wal", *left);
    } else {
        std::filesystem::remove(file + "-wal");
    }
}

void Harness::Restart(platform::TimeSpan away) {
    Quit();
    // The clock moves while nothing runs, so the next run finds the time already gone.
    clock->Advance(away);
    Start();
}

void Harness::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunLongFrame(frameSeconds);
}

void Harness::RunLongFrame(double seconds) {
    // The clock moves first, so the frame already sees the new time.
    clock->Advance(platform::TimeSpan::FromSeconds(seconds));
    if (!onFrameTimed) return App().Frame();
    const auto start = std::chrono::steady_clock::now();
    App().Frame();
    onFrameTimed(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void Harness::RunSeconds(double seconds) {
    // Rounded to whole frames: 0.5 seconds are 30 frames, and 0.005 seconds are none.
    RunFrames(platform::RoundToEven(seconds / frameSeconds));
}

bool Harness::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last. Ten seconds allow
    // 600 frames and 601 tests; zero seconds allow one test and no frame.
    for (int left = platform::RoundToEven(seconds / frameSeconds); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

bool Harness::RunUntilInRealTime(const std::function<bool()>& condition, double seconds) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        // Gives other threads time to work. Virtual time still moves a sixtieth of a second per
        // round, so it can run well ahead of real time.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrames();
    }
    return true;
}

void Harness::WriteResource(const std::string& file, std::string_view content) {
    WriteFile(folder_.Path() / "resources" / file, content);
}

void Harness::Define(const std::string& className, const std::string& fields) {
    // Doubled braces stand for single ones in the format. Define("ShopAsset") writes {"$type":
    // "kessor.ShopAsset"}, and `fields` follow after a comma.
    WriteResource("GameAssets/" + className + ".json",
                  fmt::format(R"({{"$type": "kessor.{}"{}{}}})", className, fields.empty() ? "" : ", ", fields));
}

void Harness::UseGallery() {
    // Second place puts the gallery ahead of the game's resources but behind the temporary folder,
    // so files from WriteResource still win.
    setup.resourceFolders.insert(setup.resourceFolders.begin() + 1, SourceFolder() / "Tests/Gallery");
    setup.preparations.emplace_back(gallery::RegisterScreenTypes);
}

platform::Ref<platform::SceneObject> Harness::Build(std::string_view json,
                                                    const platform::Ref<platform::SceneObject>& parent) {
    return platform::BuildObject(platform::JsonValue::Parse(json), "test", parent);
}

void Harness::Screenshot(const std::filesystem::path& file, int width, int height) {
    // A picture of another shape is that of a screen of that shape, laid out for it.
    const platform::Resolution screen = platform::Screen::CurrentResolution();
    // Cross-multiplying compares the shapes without division: 540 by 960 matches a screen of 1080
    // by 1920, as both products are 1036800. Otherwise the screen takes the picture's size and
    // keeps it afterwards, and one frame lets the layout follow.
    if (IsRunning() && width * screen.height != height * screen.width) {
        platform::Screen::SetDisplay({{width, height}});
        RunFrames();
    }
    platform::RenderTarget target(width, height);
    target.Render();
    WriteFile(std::filesystem::absolute(file), platform::FromBytes(platform::Texture(target.ReadPixels()).EncodePng()));
}

bool Harness::Logged(std::string_view text) const {
    // Searches a copy, so the lock is not held during the search.
    return std::ranges::any_of(LogLines(), [&](const std::string& line) { return platform::Contains(line, text); });
}

std::vector<std::string> Harness::LogLines() const {
    const std::lock_guard guard(logLock_);
    return {lines_.begin(), lines_.end()};
}

int Harness::TakeErrors(std::string_view text) {
    const std::lock_guard guard(logLock_);
    return static_cast<int>(std::erase_if(errors_, [&](const auto& error) { return platform::Contains(error, text); }));
}

std::vector<std::string> Harness::TakeAllErrors() {
    const std::lock_guard guard(logLock_);
    return std::exchange(errors_, {});
}
