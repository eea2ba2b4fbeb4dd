#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole files, byte for byte. Both raise IoError.
namespace platform {

std::string ReadWholeFile(const std::filesystem::path& file);
/// Also makes the folders above the file.
void WriteWholeFile(const std::filesystem::path& file, std::string_view content);

} // namespace platform
