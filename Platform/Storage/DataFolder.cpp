#include "Platform/Storage/DataFolder.h"

#include "Platform/Core/Errors.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {

// A relative path counts as unset, or the saves would move with the working folder.
std::filesystem::path FolderNamedBy(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

IoError Unwritable(const std::filesystem::path& folder, std::error_code problem) {
    return IoError(fmt::format("Cannot write to the data folder {}: {}", folder.string(), problem.message()));
}

} // namespace

std::filesystem::path DefaultDataFolder(std::string_view name) {
    if (const auto data = FolderNamedBy("XDG_DATA_HOME"); !data.empty()) return data / name;
    if (const auto home = FolderNamedBy("HOME"); !home.empty()) return home / ".local/share" / name;
    throw IoError("There is no home folder to keep saves in; name a data folder");
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code problem;
    std::filesystem::create_directories(folder, problem);
    if (problem) throw Unwritable(folder, problem);
    if (access(folder.c_str(), W_OK | X_OK) != 0) throw Unwritable(folder, {errno, std::generic_category()});

    descriptor_ = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor_ < 0) throw Unwritable(folder, {errno, std::generic_category()});
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;

    problem = {errno, std::generic_category()};
    close(descriptor_);
    if (problem != std::errc::operation_would_block) throw Unwritable(folder, problem);
    throw IoError("Another copy is already running on the data folder " + folder.string());
}

DataFolderLock::~DataFolderLock() {
    close(descriptor_);
}

} // namespace platform
