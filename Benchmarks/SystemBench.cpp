// Usage: system-bench [tour [FLOOR-COMMAND] | hours]. Without an argument it runs the floor, the game and the two
// measures as processes of their own, and prints each figure beside the floor's and the reach. It needs a display.

#include "Benchmarks/SystemBench.h"
#include "Tests/Support/Folders.h"

#include <fmt/core.h>

#include <algorithm>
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
        fmt::print("{:<52} {:>9.3f} {:>9} {:>9.3f} {:<5} {}\n", measure, game,
                   std::isnan(floor) ? "-" : fmt::format("{:.3f}", floor), reach, unit,
                   passes ? "pass" : fmt::format("SHORT by {:.0f}%", (game / reach - 1) * 100));
    }

    void Header() const { fmt::print("{:<52} {:>9} {:>9} {:>9}\n", "Measure", "game", "floor", "reach"); }

    void Summary() const { fmt::print("{} of {} measures reach their mark.\n", passed_, rows_); }

private:
    int passed_ = 0;
    int rows_ = 0;
};

int RunAll(const fs::path& self) {
    const fs::path folder = self.parent_path();
    const fs::path sprites = BuildFolder() / "Resources/sprites/field";
    const std::string floor = fmt::format("'{}' '{}' '{}'", (folder / "floor").string(),
                                          (sprites / "background_1.png").string(), (sprites / "crate.png").string());
    fmt::print("Load average before: {}\n", LoadAverage());

    // Launches alternate, so that a change in the machine's load falls on both alike.
    std::vector<double> floorFirst, gameFirst, gameInteractive;
    for (int i = 0; i < launches; ++i) {
        floorFirst.push_back(RunProcess(floor + " 1").arrivals.at("first-frame"));
        const TemporaryFolder data;
        const Output game =
            RunProcess(fmt::format("'{}' --data-dir '{}' --report-start 2>/dev/null",
                                   (folder / "kessor-dragons").string(), (data.Path() / "data").string()));
        gameFirst.push_back(game.arrivals.at("first-frame"));
        gameInteractive.push_back(game.arrivals.at("interactive"));
    }

    std::vector<double> floorPeak;
    for (int i = 0; i < floorRuns; ++i) floorPeak.push_back(RunProcess(floor).values.at("peak-mib"));
    const Output tour = RunProcess(fmt::format("'{}' tour \"{}\"", self.string(), floor));
    // How far the machine alone stalls a frame: the floor, drawing as many frames as the openings took.
    const Output stalls = RunProcess(fmt::format("{} {}", floor, tour.values.at("opening-frames")));
    const Output hours = RunProcess(fmt::format("'{}' hours", self.string()));

    const double launch = Median(floorFirst);
    const double peak = Median(floorPeak);
    const auto& figures = tour.values;
    // Run between the tour's own blocks of frames, so that the two frames meet the same load.
    const double frame = figures.at("floor-frame-ms");
    fmt::print("\n");
    Table table;
    table.Header();
    table.Row("launch to first frame", Median(gameFirst), launch, 1.2 * launch, "s");
    table.Row("launch to a title that takes a tap", Median(gameInteractive), launch, 1.5 * launch, "s");
    table.Row("frame of a full field, uncapped", figures.at("frame-ms"), frame, 1.5 * frame, "ms");
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    table.Row("  its draw calls", figures.at("draw-calls"), none, 30, "");
    table.Row("  that frame without drawing", figures.at("logic-ms"), frame, 0.03 * frame, "ms");
    table.Row("worst frame while first opening screens and areas", figures.at("worst-opening-ms"), frame, 4 * frame,
              "ms");
    table.Row("peak memory after every area and screen", figures.at("peak-mib"), peak, peak + 50, "MiB");
    table.Row("heap growth from the 1st to the 8th hour of play",
              hours.values.at("heap-8h-mib") - hours.values.at("heap-1h-mib"), none, 1, "MiB");
    table.Summary();
    const double stall = stalls.values.at("worst-frame-ms");
    fmt::print("The floor's own worst of as many frames as the openings took ({:.0f}): {:.3f} ms, {:.1f} x its mean.\n",
               tour.values.at("opening-frames"), stall, stall / stalls.values.at("frame-ms"));
    fmt::print("Heap after the first hour of play: {:.1f} MiB, textures aside.\n", hours.values.at("heap-1h-mib"));
    fmt::print("Load average after: {}\n", LoadAverage());
    return 0;
}

} // namespace
} // namespace systembench

int main(int argc, char** argv) {
    try {
        const std::string_view mode = argc > 1 ? argv[1] : "";
        if (mode == "tour") return systembench::RunTour(argc > 2 ? argv[2] : "");
        if (mode == "hours") return systembench::RunLongPlay();
        if (!mode.empty()) {
            fmt::print(stderr, "Usage: system-bench [tour [FLOOR-COMMAND] | hours]\n");
            return 2;
        }
        return systembench::RunAll(std::filesystem::read_symlink("/proc/self/exe"));
    } catch (const std::exception& error) {
        fmt::print(stderr, "system-bench: {}\n", error.what());
        return 1;
    }
}
