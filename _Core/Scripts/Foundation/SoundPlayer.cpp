/*
 * Starts sounds and music through the sound manager. The base class decides when a player starts
 * by itself and then calls the derived Play(). A sound player holds its controller until that
 * reports a stop, and may mark its channel in a table that all sound players share. Music players
 * keep the current piece and its controller in shared state, so one can replace or stop what
 * another began.
 */
#include "_Core/Scripts/Foundation/SoundPlayer.h"

#include "Platform/Animation/Tween.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"

namespace kessor {
namespace {

using platform::SoundController;
using platform::SoundData;
using platform::SoundSource;

// Keyed by SoundPlayer::Id(). A true mark holds back single-channel players of that sound until
// the skip time has run out.
AppStatic<OrderedMap<int, bool>> playingChannels;
AppStatic<std::optional<SoundData>> playingMusicData;
AppStatic<Ref<SoundController>> playingMusicController;

bool CheckSingleChannel(int key) {
    return playingChannels->GetOr(key);
}

void UpdateSingleChannel(int key, bool playing) {
    playingChannels->Set(key, playing);
}

std::uint32_t HashOf(const std::string& name) {
    return static_cast<std::uint32_t>(std::hash<std::string>()(name));
}

// Compares just what identifies the source: the clip itself for a direct clip, otherwise the
// database and sound names.
bool IsSameMusic(const SoundData& a, const SoundData& b) {
    if (a.source != b.source) return false;
    if (a.source == SoundSource::Clip) return a.clip == b.clip;
    return a.databaseName == b.databaseName && a.soundName == b.soundName;
}

// Starts from the present volume, so music sent away at 0.3 during its fade-in goes from 0.3 down
// to 0 without a leap.
platform::Tween Fade(const Ref<SoundController>& controller, float to, float duration) {
    platform::Tweens::KillAll(controller); // music may be sent away while it still fades in
    return platform::Tweens::Value(controller, controller->Source().Volume(), to, duration,
                                   [controller](float volume) { controller->Source().SetVolume(volume); });
}

void FadeIn(const Ref<SoundController>& controller, float endValue, float duration) {
    // The caller has read the end value from this same source already; read after this line, it
    // would be 0.
    controller->Source().SetVolume(0);
    Fade(controller, endValue, duration);
}

void FadeOut(const Ref<SoundController>& controller, float duration) {
    Fade(controller, 0, duration).OnComplete(controller, &SoundController::Stop);
}

} // namespace

void BaseAudioPlayer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("delayOnStart", delayOnStart);
    fields("playOnStart", playOnStart);
    fields("loop", loop);
    fields("volume", volume);
    fields("pitch", pitch);
    fields("spatialBlend", spatialBlend);
    fields.Operation("Play", this, &BaseAudioPlayer::Play);
}

Ref<SoundController> BaseAudioPlayer::PlayEntry(const SoundData& entry) const {
    if (entry.source != SoundSource::External) return platform::SoundManager::Play(entry, *this);
    if (GlobalConfig::VerboseLog()) Log::Info("The sound {} belongs to an external audio package", entry.soundName);
    return {};
}

void BaseAudioPlayer::FirstFrame() {
    // Enabling does nothing until this flag is set, so a player that is enabled before its first
    // frame starts once, from here. The flag must come before the call, which would otherwise
    // return at once.
    initialized = true;
    WhenEnabled();
}

void BaseAudioPlayer::WhenEnabled() {
    if (!initialized || !playOnStart) return;
    if (delayOnStart > 0) {
        CallAfter(RealSeconds(delayOnStart), this, [this] { Play(); });
    } else {
        Play();
    }
}

void SoundPlayer::Play() {
    if (soundController || (singleChannel && CheckSingleChannel(Id()))) return;
    soundController = PlayEntry(soundData);
    if (!soundController) return;
    // The callback clears soundController, which is what lets Play() start the sound again.
    soundController->onStop = {this, &SoundPlayer::OnStop};
    if (!singleChannel) return;

    // Marked only after the sound has really begun, so an entry that plays nothing holds no one
    // back. With a skip time of 0.1, players asking for one sound at 0, 0.05 and 0.2 seconds are
    // heard at 0 and 0.2.
    UpdateSingleChannel(Id(), true);
    // Without an owner: if the mark outlived this player, the sound would never be heard again.
    CallAfter(Seconds(skipDuration), NoOwner, [key = Id()] { UpdateSingleChannel(key, false); });
}

void SoundPlayer::Stop() {
    if (soundController) soundController->Stop();
}

int SoundPlayer::Id() {
    // The key is kept once computed, so a later change of soundData does not alter it.
    if (_id != -1) return _id;
    if (soundData.source == SoundSource::Database) {
        // The hashes are unsigned, so their sum wraps round; signed overflow would be undefined.
        _id = static_cast<int>(HashOf(soundData.databaseName) + HashOf(soundData.soundName));
    } else if (soundData.source == SoundSource::Clip && soundData.clip) {
        _id = static_cast<int>(HashOf(soundData.clip->ResourceName()));
    }
    return _id;
}

void SoundPlayer::Describe(Fields& fields) {
    BaseAudioPlayer::Describe(fields);
    fields("singleChannel", singleChannel);
    fields("skipDuration", skipDuration);
    fields("soundData", soundData);
    fields.Operation("Stop", this, &SoundPlayer::Stop);
}

void MusicPlayer::Play() {
    if (const auto& playing = *playingMusicData; playing && IsSameMusic(*playing, musicData)) return;
    // Must come before the new piece is stored, because it clears the shared data and controller.
    // The old music fades by this player's settings, while the new one is already fading in.
    Stop(playWithFading);
    *playingMusicData = musicData;
    const Ref<SoundController> controller = *playingMusicController = PlayEntry(musicData);
    if (controller && playWithFading) FadeIn(controller, controller->Source().Volume(), fadingDuration);
}

void MusicPlayer::Stop(bool withFading) {
    playingMusicData->reset();
    // Emptied before the fade, so the old controller can fade out on its own while another takes
    // the shared place.
    const Ref<SoundController> controller = std::exchange(*playingMusicController, nullptr);
    if (!controller) return;
    if (withFading) {
        FadeOut(controller, fadingDuration);
    } else {
        controller->Stop();
    }
}

void MusicPlayer::Describe(Fields& fields) {
    BaseAudioPlayer::Describe(fields);
    fields("playWithFading", playWithFading);
    fields("fadingDuration", fadingDuration);
    fields("musicData", musicData);
    // A lambda, since a pointer to the member would not carry the default argument.
    fields.Operation("Stop", [this] { Stop(); });
}

} // namespace kessor
