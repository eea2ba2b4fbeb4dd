#include "Platform/Core/Files.h"

#include "Platform/Core/Errors.h"
#include "Platform/Core/FrameCosts.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {

std::string ReadWholeFile(const std::filesystem::path& file) {
    const CostSpan span(FrameCost::ReadFiles);
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw IoError("Cannot read " + file.string());
    // Read at its size in one go: a buffer that grows as it fills would hold the file up to three times over.
    std::string content;
    std::error_code unknown;
    if (const std::uintmax_t size = std::filesystem::file_size(file, unknown); !unknown) content.resize(size);
    stream.read(content.data(), std::streamsize(content.size()));
    content.resize(std::size_t(stream.gcount()));
    // The rest of one that has grown meanwhile, or that tells no size, as a pipe.
    if (stream) {
        std::ostringstream rest;
        rest << stream.rdbuf();
        content += std::move(rest).str();
    }
    return content;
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
