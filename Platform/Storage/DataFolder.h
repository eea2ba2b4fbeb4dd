#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// The folder for a program's saves: `name` below $XDG_DATA_HOME, or below ~/.local/share. Raises IoError when the
/// user has no home.
std::filesystem::path DefaultDataFolder(std::string_view name);

/// Claims a data folder for this process, making it if need be, until the lock is destroyed or the process ends.
class DataFolderLock {
public:
    /// Raises an IoError of one line, fit to show, when the folder cannot be written or another copy is using it.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor_ = -1;
};

} // namespace platform
