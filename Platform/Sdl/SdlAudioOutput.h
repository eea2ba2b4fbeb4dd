#pragma once

#include "Platform/Audio/AudioOutput.h"

#include <memory>

namespace platform {

/// The machine's default sound device, or null if it cannot be opened: the program then runs silent.
std::shared_ptr<AudioOutput> MakeSdlAudioOutput();
/// The same device, opened on a thread of its own, since that can take a tenth of a second that the first frames
/// need. Sounds that start before it is open begin when it is.
std::shared_ptr<AudioOutput> OpenSdlAudioOutputSoon();

} // namespace platform
