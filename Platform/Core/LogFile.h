#pragma once

#include "Platform/Core/Log.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace platform {

/// A log on disk that never outgrows its limit: a full file becomes "NAME.old", replacing the one before. A file that
/// cannot be written is no reason to stop the program, so nothing here raises.
class LogFile {
public:
    explicit LogFile(std::filesystem::path file, std::uintmax_t limit = std::uintmax_t{512} * 1024);

    /// The line as it is written, with the time, the level and its line break.
    static std::string LineOf(LogLevel level, std::string_view text);
    void Append(std::string_view line);

private:
    std::filesystem::path file_;
    std::uintmax_t limit_;
    std::uintmax_t size_ = 0;
    std::ofstream stream_;
};

} // namespace platform
