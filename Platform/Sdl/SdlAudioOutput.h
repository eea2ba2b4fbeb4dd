#pragma once

#include "Platform/Audio/AudioOutput.h"

#include <memory>

namespace platform {

/// The machine's default sound device, or null if it cannot be opened: the program then runs silent.
std::shared_ptr<AudioOutput> MakeSdlAudioOutput();

} // namespace platform
