#include "Platform/Audio/AudioClip.h"

#include <algorithm>
#include <fstream>

namespace platform {
namespace {

std::string ReadRange(std::ifstream& file, std::streamoff start, std::streamoff count) {
    std::string bytes(static_cast<std::size_t>(count), '\0');
    file.seekg(start).read(bytes.data(), count);
    return bytes;
}

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (auto at = bytes.rbegin(); at != bytes.rend(); ++at) value = value << 8 | static_cast<unsigned char>(*at);
    return value;
}

// The first page tells the sample rate, and the header of the last one how many samples there are.
std::optional<double> LengthOf(const std::filesystem::path& path) {
    constexpr std::streamoff firstPageSize = 58;
    constexpr std::streamoff largestPageSize = 65307;
    constexpr std::size_t pageHeaderSize = 27;

    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (size < firstPageSize) return std::nullopt;
    const std::string head = ReadRange(file, 0, firstPageSize);
    if (!head.starts_with("OggS") || head.substr(28, 7) != "\1vorbis") return std::nullopt;
    const std::uint64_t rate = LittleEndian(head.substr(40, 4));

    const std::streamoff tailSize = std::min(size, largestPageSize);
    const std::string tail = ReadRange(file, size - tailSize, tailSize);
    const std::size_t lastPage = tail.rfind(std::string_view("OggS\0", 5), tail.size() - pageHeaderSize);
    if (rate == 0 || lastPage == std::string::npos) return std::nullopt;
    const auto samples = static_cast<std::int64_t>(LittleEndian(tail.substr(lastPage + 6, 8)));
    if (samples <= 0) return std::nullopt;
    return static_cast<double>(samples) / static_cast<double>(rate);
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::LoadFrom(const std::string& path) {
    const auto file = Resources::Locate(path, ".ogg");
    if (!file) return nullptr;
    const auto seconds = LengthOf(*file);
    // Only the build's own folders are searched, so a sound that does not read is a fault of the build, which must stop
    // the start rather than leave it waiting.
    if (!seconds) throw ContentError(path + ".ogg: expected Ogg Vorbis sound");
    return std::make_shared<AudioClip>(path, *file, *seconds);
}

} // namespace platform
