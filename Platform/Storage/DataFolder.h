#pragma once

#include "Platform/Core/Errors.h"

#include <filesystem>
#include <string_view>

namespace platform {

/// The folder for a program's saves: `name` below $XDG_DATA_HOME, or below ~/.local/share. Raises IoError when the
/// user has no home.
std::filesystem::path DefaultDataFolder(std::string_view name);

/// Another copy of the program holds the data folder.
struct FolderInUseError : IoError {
    FolderInUseError(const std::string& message, bool heard) : IoError(message), heard(heard) {}
    /// Whether the knock reached the copy that holds it, which then comes forward and tells the player itself.
    bool heard;
};

/// Claims a data folder for this process, making it if need be, until the lock is destroyed or the process ends.
/// A copy that finds the folder taken knocks at the "knock" socket in it, so that the copy that holds it can come
/// forward.
class DataFolderLock {
public:
    /// Raises an IoError of one line, fit to show, when the folder cannot be written, and a FolderInUseError after
    /// knocking when another copy is using it.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// Whether another copy has knocked since the last call. Cheap enough for every frame.
    bool TakeKnock();

private:
    int descriptor_ = -1;
    int door_ = -1;
};

} // namespace platform
