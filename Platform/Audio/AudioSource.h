#pragma once

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Scene/Component.h"

#include <memory>

namespace platform {

/// Plays clips, in real time. Disabling it or its object stops them.
class AudioSource final : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    /// Another clip stops the one that plays.
    void SetClip(std::shared_ptr<AudioClip> clip);

    /// From 0 to 1.
    float Volume() const { return volume_; }
    void SetVolume(float volume) { volume_ = Clamp01(volume); }
    /// The speed of the sounds that start from now on, from 0.1 to 3.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    /// Switched off during a sound, it lets the current pass finish.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    const AudioMixerGroup& Output() const { return output_; }
    void SetOutput(AudioMixerGroup output) { output_ = std::move(output); }

    /// Starts the clip from its beginning. Does nothing without a clip, or unless the source is live.
    void Play();
    /// Plays a clip once, over whatever else the source plays.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    void Stop();
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    /// False during its own pause, but not during that of all audio.
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }

    /// "clip", "volume", "pitch", "loop", "output" and "playOnEnable"; the operations "Play" and "Stop".
    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override { Stop(); }

private:
    std::shared_ptr<AudioClip> clip_;
    AudioMixerGroup output_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool playOnEnable_ = false;
    bool paused_ = false;
};

namespace Audio {

/// Holds every sound where it is, as during an advertisement. A paused application does the same.
void SetPaused(bool paused);
bool IsPaused();

/// For the frame loop: moves the sounds on and hands them to the output.
void Step();
/// Tells the output of a change without letting time pass.
void Present();

} // namespace Audio
} // namespace platform
