#pragma once

#include "Platform/Scene/Application.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace platform {

/// What the desktop host needs to know about a program.
struct DesktopProgram {
    /// With its resource folders; the host adds the data folder, the profile and the log.
    ApplicationSetup setup;
    /// Names the command and the default data folder.
    std::string command;
    std::string iconSprite;
    /// The names that --profile accepts. It may read resources, but no application runs yet.
    std::function<std::vector<std::string>()> listProfiles;
    /// For --check-content: every problem with the program's data, each on a line of its own. It runs in an
    /// application without a window or a scene, on a data folder of its own.
    std::function<std::vector<std::string>()> checkContent;
};

/// What RunOnDesktop sets for the whole process: large blocks, such as decoded pictures, go straight back to the system
/// when freed, instead of staying with the allocator. A host of its own, such as a benchmark, calls it as well.
void UseDesktopMemorySettings();

/// Reads the command line, runs the program in a window until it is closed or signalled, and gives the exit status:
/// 0, 1 when it could not run, or 2 for a bad command line. Either failure is one line on the standard error stream.
int RunOnDesktop(DesktopProgram program, std::span<char* const> arguments);

} // namespace platform
