#include "Platform/Scene/Resources.h"
#include "Platform/Sdl/DesktopHost.h"
#include "Platform/Services/Local/LocalService.h"
#include "_Game/Scripts/Program.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// An installed game has everything in its prefix. One in a build folder reads the source tree's files, so that an
/// edit shows without a build.
std::vector<fs::path> ResourceFolders() {
    std::error_code unknown;
    const fs::path home = fs::read_symlink("/proc/self/exe", unknown).parent_path();
    if (fs::is_directory(home / "Resources", unknown)) return {KESSOR_SOURCE_RESOURCES, home / "Resources"};
    return {(home / KESSOR_INSTALLED_RESOURCES).lexically_normal()};
}

std::vector<std::string> ProfileNames() {
    std::vector<std::string> names;
    if (const auto asset = platform::Resources::ReadJson("GameAssets/Profiles")) {
        for (const auto& profile : (*asset)["profiles"].AsArray()) names.push_back(profile["name"].AsText());
    }
    return names;
}

} // namespace

int main(int argc, char** argv) {
    platform::DesktopProgram program{GameSetup(), "kessor-dragons", "sprites/title/icon", ProfileNames};
    program.setup.resourceFolders = ResourceFolders();
    program.setup.preparations.emplace_back([] { platform::LocalService::KeepJournals(false); });
    program.checkContent = CheckGameContent;
    return platform::RunOnDesktop(std::move(program), std::span(argv, argc).subspan(argc > 0 ? 1 : 0));
}
