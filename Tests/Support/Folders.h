#pragma once

#include <filesystem>
#include <string_view>

std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

/// Writes a file and the folders above it.
void WriteFile(const std::filesystem::path& file, std::string_view content);

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
