#pragma once

#include "Platform/Navigation/SoundManager.h"
#include "_Core/Scripts/Engine.h"

namespace kessor {

/// What the two players share: the settings of a direct clip, and playing by itself on its first frame and whenever it
/// is enabled after that.
class BaseAudioPlayer : public Component, public platform::SoundSettings {
public:
    /// In real seconds.
    float delayOnStart = 0;
    bool playOnStart = false;

    virtual void Play() = 0;

    void Describe(Fields& fields) override;

protected:
    /// Empty when the entry plays nothing.
    Ref<platform::SoundController> PlayEntry(const platform::SoundData& entry) const;

private:
    void FirstFrame() override;
    void WhenEnabled() override;

    bool initialized = false;
};

/// Plays one sound, and ignores requests while it still sounds.
class SoundPlayer final : public BaseAudioPlayer {
public:
    /// Keeps every single-channel player from starting the same sound again within `skipDuration` seconds.
    bool singleChannel = false;
    float skipDuration = 0.1f;
    platform::SoundData soundData;

    void Play() override;
    void Stop();
    /// The sound's channel key, or -1 for a source that has none.
    int Id();

    void Describe(Fields& fields) override;

private:
    void OnStop() { soundController = nullptr; }

    Ref<platform::SoundController> soundController;
    int _id = -1;
};

/// Plays one piece of music. All players share the current music: asking for it again does nothing, another piece
/// replaces it, and it goes on when its player is gone.
class MusicPlayer final : public BaseAudioPlayer {
public:
    MusicPlayer() { playOnStart = true; }

    bool playWithFading = true;
    float fadingDuration = 0.5f;
    platform::SoundData musicData;

    void Play() override;
    /// Stops the current music, whoever started it.
    void Stop(bool withFading = true);

    void Describe(Fields& fields) override;
};

} // namespace kessor
