/*
 * Plays one scenario, from a file or standard input, on a harness without a window and turns the
 * outcome into an exit status: 0 for success or help, 1 when a step fails or an error was logged,
 * 2 for bad usage or an exception. The arguments only fill in the harness before Play runs the
 * steps.
 */
#include "Tests/Support/Harness.h"
#include "Tests/Support/Scenario.h"

#include <fstream>
#include <iostream>

namespace {

constexpr std::string_view usage = "usage: drive [--data-dir DIR] [--profile NAME] [--gallery] FILE\n"
                                   "Plays a scenario without a window; - reads it from standard input.\n"
                                   "Docs/Authoring.md lists the steps.\n";

int Play(Harness& harness, const std::string& name) {
    std::ifstream file;
    if (name != "-") {
        // A folder can open as a stream on some systems, so it is left unopened and reported like
        // a missing file.
        if (!std::filesystem::is_directory(name)) file.open(name);
        if (!file.is_open()) throw platform::IoError("cannot read " + name);
    }
    const auto failure = PlayScenario(harness, name == "-" ? std::cin : file, std::cout);
    if (failure) std::cerr << name << ": line " << failure->line << ": " << failure->problem << '\n';
    // Quits even after a failed step, and before the errors are taken, so that those raised during
    // shutdown count too.
    harness.Quit();
    const std::vector<std::string> lateErrors = harness.TakeAllErrors();
    for (const std::string& error : lateErrors) std::cerr << name << ": while quitting: " << error << '\n';
    return failure || !lateErrors.empty() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) try {
    Harness harness;
    std::string file;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            std::cout << usage;
            return 0;
        }
        if (argument == "--gallery") {
            harness.UseGallery();
        } else if (argument == "--data-dir" && i + 1 < argc) {
            harness.setup.dataFolder = argv[++i];
        } else if (argument == "--profile" && i + 1 < argc) {
            harness.setup.profile = argv[++i];
        } else if (file.empty() && !argument.starts_with("--")) {
            // A lone - lands here, as it lacks the double dash; a second file name is refused
            // below.
            file = argument;
        } else {
            throw platform::ArgumentError(fmt::format("unexpected \"{}\"; try --help", argument));
        }
    }
    if (!file.empty()) return Play(harness, file);
    std::cerr << usage;
    return 2;
} catch (const std::exception& error) {
    std::cerr << "drive: " << error.what() << '\n';
    return 2;
}
