#pragma once

#include <string>
#include <string_view>

/// Sets and fades the main mixer's exposed volumes, in decibels: -80 is silence and 0 is full volume.
namespace kessor::VolumeMixer {

const std::string& MusicParam();
const std::string& SfxParam();
const std::string& IngameSfxParam();

/// A fade takes over from the one that runs on the same parameter. A duration of 0 acts at once.
void ToMute(std::string_view volumeParam, float duration = 0.5f);
void ToUnmute(std::string_view volumeParam, float duration = 0.5f);

void SetVolume(std::string_view volumeParam, float volume);
/// 0 for a name that the mixer does not expose.
float GetVolume(std::string_view volumeParam);

} // namespace kessor::VolumeMixer
