#pragma once

#include "Platform/Scene/Resources.h"

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

/// An Ogg Vorbis file, such as "sounds/sfx_button". Loading one reads only its length; the output decodes it when it
/// is first heard. Its name is `ResourceName()`.
class AudioClip final : public Resource {
public:
    AudioClip(std::string path, std::filesystem::path file, double seconds)
        : Resource(std::move(path)), file_(std::move(file)), seconds_(seconds) {}

    static std::shared_ptr<AudioClip> LoadFrom(const std::string& path);

    const std::filesystem::path& File() const { return file_; }
    double Length() const { return seconds_; }

private:
    std::filesystem::path file_;
    double seconds_;
};

} // namespace platform
