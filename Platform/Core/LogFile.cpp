/*
 * Appends lines to a file and counts its bytes in size_, starting from what the file already
 * holds. A line that would pass the limit first moves the file aside.
 */
#include "Platform/Core/LogFile.h"

#include "Platform/Core/Clock.h"

namespace platform {

LogFile::LogFile(std::filesystem::path file, std::uintmax_t limit)
    : file_(std::move(file)), limit_(limit), stream_(file_, std::ios::app) {
    std::error_code unreadable;
    const std::uintmax_t size = std::filesystem::file_size(file_, unreadable);
    if (!unreadable) size_ = size;
}

std::string LogFile::LineOf(LogLevel level, std::string_view text) {
    const char* label = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    return fmt::format("{}Z {}{}\n", SystemClock().UtcNow().ToString("yyyy-MM-dd HH:mm:ss.fff"), label, text);
}

void LogFile::Append(std::string_view line) {
    // A cut line fits an emptied file, so one changeover is enough.
    line = line.substr(0, limit_);
    if (size_ + line.size() > limit_) {
        // Closed first, since Windows may refuse to rename an open file.
        stream_.close();
        std::error_code ignored;
        std::filesystem::rename(file_, std::filesystem::path(file_) += ".old", ignored);
        stream_.open(file_, std::ios::trunc);
        size_ = 0;
    }
    stream_ << line << std::flush;
    size_ += line.size();
}

} // namespace platform
