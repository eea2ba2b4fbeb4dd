#include "Platform/Core/Files.h"

#include "Platform/Core/Errors.h"
#include "Platform/Core/FrameCosts.h"

#include <fstream>
#include <sstream>

namespace platform {

std::string ReadWholeFile(const std::filesystem::path& file) {
    const CostSpan span(FrameCost::ReadFiles);
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw IoError("Cannot read " + file.string());
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void WriteWholeFile(const std::filesystem::path& file, std::string_view content) {
    std::error_code ignored; // the write reports it
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream stream(file, std::ios::binary);
    stream << content;
    stream.close();
    if (!stream) throw IoError("Cannot write " + file.string());
}

} // namespace platform
