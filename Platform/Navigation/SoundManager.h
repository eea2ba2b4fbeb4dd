#pragma once

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Event.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class SoundSource { Database, Clip, External };
ENUM_NAMES(SoundSource, Database, Clip, External)

/// An authored choice of sound: one of a database by name, or a clip with the group that it plays through.
struct SoundData {
    SoundSource source = SoundSource::Database;
    std::string databaseName;
    std::string soundName;
    std::shared_ptr<AudioClip> clip;
    AudioMixerGroup output;

    void Describe(Fields& fields);
};

struct SoundSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// From 0 to 1. A sound that follows no object is at the listener, so it is heard the same at any blend.
    float spatialBlend = 0;
};

/// Named sounds with their settings: the asset "audio/NAME".
class SoundDatabase final : public Asset {
public:
    struct Sound : SoundSettings {
        /// One of them is picked for each playing.
        std::vector<std::shared_ptr<AudioClip>> clips;

        void Describe(Fields& fields);
    };

    AudioMixerGroup output;
    OrderedMap<std::string, Sound> sounds;

    void Describe(Fields& fields) override;
};

/// One playing sound. It outlives scene loads and is destroyed when the sound stops, so a Ref to it says whether the
/// sound still plays.
class SoundController final : public Component {
public:
    /// Called once, when the sound ends or is stopped.
    Handler<> onStop;

    AudioSource& Source() const;
    void Stop();

private:
    void LateFrame() override;
};

namespace SoundManager {

/// Each gives an empty Ref when there is nothing to play; an unknown database or sound also logs an error, once.
Ref<SoundController> Play(std::string_view databaseName, std::string_view soundName);
Ref<SoundController> Play(const std::shared_ptr<AudioClip>& clip, const AudioMixerGroup& output,
                          const SoundSettings& settings = {});
/// `clipSettings` apply to a direct clip only.
Ref<SoundController> Play(const SoundData& sound, const SoundSettings& clipSettings = {});

} // namespace SoundManager
} // namespace platform
