#pragma once

#include "Platform/Audio/AudioSource.h"
#include "_Core/Scripts/Engine.h"

/// A source's volume from its own level and the player's, both in per cent.
inline float MixVolume(int local, int global) {
    return static_cast<float>(local) * 0.01f * static_cast<float>(global) * 0.01f;
}

/// One voice of the audio manager's pool. It switches its object off when it has finished, which frees it.
class SFXPlayer final : public Component {
public:
    /// Plays the clip `loop` times in a row, or without end for a negative count.
    void PlaySfx(std::shared_ptr<platform::AudioClip> clip, int loop, int globalSfxVolume, int localSfxVolume);
    void UpdateGlobalSfxVolume(int globalSfxVolume);
    /// Makes the current play the last one.
    void UnLoop();
    void StopCurrentSfx();

    void Describe(Fields& fields) override;

private:
    void EveryFrame() override;

    Ref<platform::AudioSource> m_sfxSource;
    int m_loopCount = 0;
    bool m_bPlaying = false;
    int m_localSfxVolume = 0;
};
