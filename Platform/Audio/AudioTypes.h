#pragma once

namespace platform {

void RegisterAudioTypes();

} // namespace platform
