/*
 * Registers the mixer and the source under their names, and a loader for clips.
 */
#include "Platform/Audio/AudioTypes.h"

#include "Platform/Audio/AudioSource.h"

namespace platform {

void RegisterAudioTypes() {
    Types::Register<AudioMixer>("AudioMixer");
    Types::Register<AudioSource>("AudioSource");
    Resources::RegisterKind(&Resources::LoaderOf<AudioClip>);
}

} // namespace platform
