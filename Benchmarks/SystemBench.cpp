// Usage: system-bench [tour [WIDTHxHEIGHT [FLOOR-COMMAND]] [--shots FOLDER] | hours]. Without an argument it runs the
// floor, the game and the two measures as processes of their own, the tour at each of four window sizes, and prints
// each figure beside the floor's and the reach. It needs a display with room for a window of 1440 x 2560. With
// --shots, the tour also leaves pictures of its openings in the folder (see RunTour).

#include "Benchmarks/SystemBench.h"
#include "Tests/Support/Folders.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace systembench {

double PeakMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::strtod(line.c_str() + 6, nullptr) / 1024;
    }
    return 0;
}

void Report(std::string_view name, double value) {
    fmt::print("{} {}\n", name, value);
    std::fflush(stdout);
}

namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

constexpr int launches = 5;
constexpr int floorRuns = 3;
/// The window's first size, then the screens of larger phones, up to one of 1440 x 2560.
constexpr std::array sizes{Size{540, 960}, Size{720, 1280}, Size{1080, 1920}, Size{1440, 2560}};

} // namespace

Output RunProcess(const std::string& command) {
    Output output;
    const auto start = SteadyClock::now();
    FILE* pipe = popen(("exec " + command).c_str(), "r");
    if (!pipe) throw std::runtime_error("Cannot start " + command);
    char line[256];
    while (std::fgets(line, sizeof line, pipe)) {
        const double arrival = std::chrono::duration<double>(SteadyClock::now() - start).count();
        char name[128];
        double value = 0;
        if (std::sscanf(line, "%127s %lf", name, &value) != 2) continue;
        output.values[name] = value;
        output.arrivals[name] = arrival;
    }
    if (const int status = pclose(pipe); status != 0) {
        throw std::runtime_error(fmt::format("{} failed with status {}", command, status));
    }
    return output;
}

namespace {

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five;
    file >> one >> five;
    return one + " (1 min), " + five + " (5 min)";
}

class Table {
public:
    /// A floor that is not a number has no counterpart in the floor program.
    void Row(std::string_view measure, double game, double floor, double reach, std::string_view unit) {
        const bool passes = game <= reach;
        passed_ += passes;
        ++rows_;
        fmt::print("{:<66} {:>9.3f} {:>9} {:>9.3f} {:<5} {}\n", measure, game,
                   std::isnan(floor) ? "-" : fmt::format("{:.3f}", floor), reach, unit,
                   passes ? "pass" : fmt::format("SHORT by {:.0f}%", (game / reach - 1) * 100));
    }

    void Header() const { fmt::print("{:<66} {:>9} {:>9} {:>9}\n", "Measure", "game", "floor", "reach"); }

    void Summary() const { fmt::print("{} of {} measures reach their mark.\n", passed_, rows_); }

private:
    int passed_ = 0;
    int rows_ = 0;
};

/// What the tour measured in a window of one size, and the floor's figures at that size.
struct AtSize {
    Size size;
    Output tour;
    double floorPeak = 0;
    /// The floor's own worst frame and mean, over as many frames as the openings took.
    Output stalls;
};

AtSize TourAt(const fs::path& self, const std::string& floor, Size size) {
    AtSize figures{size};
    std::vector<double> floorPeak;
    for (int i = 0; i < floorRuns; ++i)
        floorPeak.push_back(RunProcess(fmt::format("{} 1000 {}", floor, size.Name())).values.at("peak-mib"));
    figures.floorPeak = Median(floorPeak);
    figures.tour = RunProcess(fmt::format("'{}' tour {} \"{}\"", self.string(), size.Name(), floor));
    figures.stalls = RunProcess(fmt::format("{} {} {}", floor, figures.tour.values.at("opening-frames"), size.Name()));
    return figures;
}

void PrintRows(Table& table, const AtSize& at) {
    const auto& figures = at.tour.values;
    const std::string where = " at " + at.size.Name();
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    // Run between the tour's own blocks of frames, so that the two frames meet the same load.
    const double frame = figures.at("floor-frame-ms");
    table.Row("frame of a full field, uncapped" + where, figures.at("frame-ms"), frame, 1.5 * frame, "ms");
    table.Row("  its draw calls", figures.at("draw-calls"), none, 12, "");
    table.Row("  that frame without drawing", figures.at("logic-ms"), frame, 0.03 * frame, "ms");
    table.Row("worst frame while first opening screens and areas" + where, figures.at("worst-opening-ms"), frame,
              4 * frame, "ms");
    // The tap on the title, the frame that builds the field's scene and the field's entrance. The scene's first frames
    // wait for all of their pictures, so they may be longer than the rest; past three display periods a player would
    // see the entrance stutter.
    table.Row("worst frame of the first second of play" + where, figures.at("play-start-worst-ms"), frame,
              std::max(4 * frame, 50.0), "ms");
    // A picture that comes a frame late at an opening is not seen under the opening's own motion; one late frame for
    // each screen or area that the tour opens is the most that passes.
    table.Row("frames of the tour that left a picture out" + where, figures.at("incomplete-frames"), none,
              figures.at("openings"), "");
    table.Row("times the atlas cleared a page after the tour's first minute" + where,
              figures.at("pages-cleared-after-first-minute"), none, 0, "");
    // The art of a larger window takes more pixels, up to the art's own scale.
    const double memory = at.size.width > sizes.front().width ? 75 : 50;
    table.Row("peak memory after every area and screen" + where, figures.at("peak-mib"), at.floorPeak,
              at.floorPeak + memory, "MiB");
}

int RunAll(const fs::path& self) {
    const fs::path folder = self.parent_path();
    const fs::path sprites = BuildFolder() / "Resources/sprites/field";
    const std::string floor = fmt::format("'{}' '{}' '{}'", (folder / "floor").string(),
                                          (sprites / "background_1.png").string(), (sprites / "crate.png").string());
    fmt::print("Load average before: {}\n", LoadAverage());

    // Launches alternate, so that a change in the machine's load falls on both alike. They open the window at its
    // first size, as a player's start does.
    std::vector<double> floorFirst, gameFirst, gameInteractive;
    for (int i = 0; i < launches; ++i) {
        floorFirst.push_back(RunProcess(floor + " 1").arrivals.at("first-frame"));
        const TemporaryFolder data;
        const Output game =
            RunProcess(fmt::format("'{}' --data-dir '{}' --report-start 2>/dev/null",
                                   (folder / "kessor-dragons").string(), (data.Path() / "data").string()));
        gameFirst.push_back(game.arrivals.at("first-frame"));
        // The game tells the moment that it first took input only once the rest of its check has passed, after that
        // moment: it is counted on from the first frame's arrival by the game's own clock.
        gameInteractive.push_back(game.arrivals.at("first-frame") + game.values.at("interactive") -
                                  game.values.at("first-frame"));
    }

    std::vector<AtSize> tours;
    for (const Size size : sizes) tours.push_back(TourAt(self, floor, size));
    const Output hours = RunProcess(fmt::format("'{}' hours", self.string()));

    const double launch = Median(floorFirst);
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    fmt::print("\n");
    Table table;
    table.Header();
    table.Row("launch to first frame", Median(gameFirst), launch, 1.2 * launch, "s");
    table.Row("launch to a title that takes a tap", Median(gameInteractive), launch, 1.5 * launch, "s");
    for (const AtSize& at : tours) PrintRows(table, at);
    table.Row("heap growth from the 1st to the 8th hour of play",
              hours.values.at("heap-8h-mib") - hours.values.at("heap-1h-mib"), none, 1, "MiB");
    table.Row("times the atlas cleared a page from the 1st to the 8th hour of play",
              hours.values.at("pages-cleared-8h") - hours.values.at("pages-cleared-1h"), none, 0, "");
    table.Summary();
    for (const AtSize& at : tours) {
        const double stall = at.stalls.values.at("worst-frame-ms");
        fmt::print("At {}: the floor's own worst of as many frames as the openings took ({:.0f}): {:.3f} ms, {:.1f} x "
                   "its mean; the atlas cleared a page {:.0f} times in all.\n",
                   at.size.Name(), at.tour.values.at("opening-frames"), stall, stall / at.stalls.values.at("frame-ms"),
                   at.tour.values.at("pages-cleared"));
        const double pages = at.tour.values.at("pages-mib");
        const double standalone = at.tour.values.at("standalone-mib");
        fmt::print("At {}: the textures held at the end of the tour: {:.1f} MiB, {:.1f} of atlas pages and {:.1f} of "
                   "pictures standing alone; the field's pictures and those that one tap on it shows take {:.1f} MiB "
                   "decoded.\n",
                   at.size.Name(), pages + standalone, pages, standalone, at.tour.values.at("one-tap-mib"));
    }
    fmt::print("Heap after the first hour of play: {:.1f} MiB, textures aside.\n", hours.values.at("heap-1h-mib"));
    fmt::print("Load average after: {}\n", LoadAverage());
    return 0;
}

} // namespace
} // namespace systembench

int main(int argc, char** argv) {
    constexpr const char* usage =
        "Usage: system-bench [tour [WIDTHxHEIGHT [FLOOR-COMMAND]] [--shots FOLDER] | hours]\n";
    try {
        std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
        std::filesystem::path shots;
        if (const auto option = std::ranges::find(arguments, "--shots"); option != arguments.end()) {
            if (option + 1 == arguments.end()) {
                std::fputs(usage, stderr);
                return 2;
            }
            shots = option[1];
            arguments.erase(option, option + 2);
        }
        const std::string_view mode = !arguments.empty() ? arguments[0] : "";
        if (!shots.empty() && mode != "tour") {
            std::fputs(usage, stderr);
            return 2;
        }
        if (mode == "tour") {
            systembench::Size size;
            if (arguments.size() > 1 &&
                std::sscanf(std::string(arguments[1]).c_str(), "%dx%d", &size.width, &size.height) != 2) {
                fmt::print(stderr, "system-bench: the size is WIDTHxHEIGHT, not {}\n", arguments[1]);
                return 2;
            }
            return systembench::RunTour(size, arguments.size() > 2 ? std::string(arguments[2]) : "", shots);
        }
        if (mode == "hours") return systembench::RunLongPlay();
        if (!mode.empty()) {
            std::fputs(usage, stderr);
            return 2;
        }
        return systembench::RunAll(std::filesystem::read_symlink("/proc/self/exe"));
    } catch (const std::exception& error) {
        fmt::print(stderr, "system-bench: {}\n", error.what());
        return 1;
    }
}
