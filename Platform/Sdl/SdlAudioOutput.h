#pragma once

#include "Platform/Audio/AudioOutput.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace platform {

/// The machine's default sound device, or null if it cannot be opened: the program then runs silent.
std::shared_ptr<AudioOutput> MakeSdlAudioOutput();
/// The same device, opened on a thread of its own, since that can take a tenth of a second that the first frames
/// need. Sounds that start before it is open begin when it is.
std::shared_ptr<AudioOutput> OpenSdlAudioOutputSoon();

/// A sound file as the device hears it: 16-bit stereo frames at 44.1 kHz. It needs an open output, and is empty when
/// the file cannot be decoded.
std::vector<std::array<std::int16_t, 2>> DecodeSdlSound(const std::filesystem::path& file);

} // namespace platform
