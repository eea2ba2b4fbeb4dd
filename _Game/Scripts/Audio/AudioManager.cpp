/*
 * Plays music on one source and sound effects on a growing set of reusable players. `Instance`
 * builds the manager from its template on first use and loads the stored switches and volumes
 * before handing it out. Music and interface sounds are found by resource name in the same clip
 * list. The name of the wanted track is kept apart from the clip in the source, so music asked for
 * while switched off can be started later with `ContinuePlay`.
 */
#include "_Game/Scripts/Audio/AudioManager.h"

#include "Platform/Animation/Tween.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Storage/Preferences.h"
#include "_Game/Scripts/Audio/SFXPlayer.h"

namespace {

constexpr char MusicKey[] = "Music";
constexpr char SfxKey[] = "Sfx";
constexpr float FadeSeconds = 0.5f;

bool ReadSwitch(std::string_view key) {
    // A key never written reads as on; any stored text other than "On" reads as off.
    return platform::Preferences::GetText(key, "On") == "On";
}

void WriteSwitch(std::string_view key, bool on) {
    platform::Preferences::SetText(key, on ? "On" : "Off");
}

platform::Tween FadeVolume(const Ref<platform::AudioSource>& source, float from, float to) {
    return platform::Tweens::Value(source, from, to, FadeSeconds, [source](float volume) { source->SetVolume(volume); })
        .SetEase(platform::Ease::InSine);
}

} // namespace

Ref<AudioManager> AudioManager::Instance() {
    if (!*s_instance) {
        const auto object = Instantiate(platform::LoadTemplate("Prefabs/AudioManager"));
        object->KeepAcrossScenes();
        *s_instance = object->Get<AudioManager>();
        (*s_instance)->Init();
    }
    return *s_instance;
}

void AudioManager::Init() {
    m_enabledMusic = ReadSwitch(MusicKey);
    m_enabledSfx = ReadSwitch(SfxKey);
    _globalMusicVolume = platform::Preferences::GetInt("MusicVolume", 100);
    _globalSfxVolume = platform::Preferences::GetInt("SfxVolume", 100);
}

// Only stores the switch; music is neither stopped nor started here.
void AudioManager::SetEnabledMusic(bool enabled) {
    m_enabledMusic = enabled;
    WriteSwitch(MusicKey, enabled);
}

void AudioManager::SetEnabledSfx(bool enabled) {
    m_enabledSfx = enabled;
    WriteSwitch(SfxKey, enabled);
}

std::shared_ptr<platform::AudioClip> AudioManager::FindClip(std::string_view name) const {
    for (const auto& clip : _interfaceSounds) {
        if (clip && clip->ResourceName() == name) return clip;
    }
    return nullptr;
}

void AudioManager::PlayInterfaceSound(std::string_view soundName) {
    if (!m_enabledSfx) return;
    if (const auto clip = FindClip(soundName)) {
        PlaySfx(clip, 1);
    } else {
        Log::Info("_interfaceSounds {} not extis", soundName);
    }
}

// Does not look at the sfx switch, which `PlayInterfaceSound` checks before it calls.
void AudioManager::PlaySfx(std::shared_ptr<platform::AudioClip> clip, int loop, int volume) {
    if (!clip) {
        Log::Error("Sfx clip is null");
        return;
    }
    GetSFXPlayerPool()->PlaySfx(std::move(clip), loop, _globalSfxVolume, volume);
}

Ref<SFXPlayer> AudioManager::GetSFXPlayerPool() {
    // An inactive object marks a free player. The newest is tried first, and a new one is made
    // only when all are busy.
    for (auto player = m_sfxPlayerPools.rbegin(); player != m_sfxPlayerPools.rend(); ++player) {
        if (!(*player)->Object().IsActive()) return *player;
    }
    const auto player = Instantiate(sfxPlayerPrefab, Object());
    player->Object().SetName(fmt::format("SFXPlayer_{}", m_sfxPlayerPools.size()));
    m_sfxPlayerPools.push_back(player);
    return player;
}

void AudioManager::SetGlobalSfxVolume(int val) {
    _globalSfxVolume = val;
    for (const auto& player : m_sfxPlayerPools) {
        // Idle players are skipped, as they get the volume with their next sound.
        if (player->Object().IsActive()) player->UpdateGlobalSfxVolume(val);
    }
}

void AudioManager::OnNextStateCallback() {
    for (const auto& player : m_sfxPlayerPools) {
        if (player->Object().IsActive()) player->UnLoop();
    }
}

void AudioManager::PlayMusic(std::string_view musicName) {
    if (musicName == _currentMusicName) return;
    // Recorded before the switch is checked, so that a track not started now is still known later.
    _currentMusicName = musicName;
    if (!m_enabledMusic) return;
    const auto clip = FindClip(musicName);
    if (!clip) {
        Log::Error("Music clip is null");
        StopMusic();
        return;
    }
    _bgmPlayer->SetClip(clip);
    _bgmPlayer->SetLoop(true);
    _bgmPlayer->Play();
}

void AudioManager::ContinuePlay() {
    if (_bgmPlayer->IsPlaying()) return;
    if (_bgmPlayer->Clip() || _currentMusicName.empty()) {
        _bgmPlayer->Play();
    } else {
        // Passing the stored name itself would make `PlayMusic` return at once, as that track
        // already counts as current. The exchange clears it first, and the temporary keeps the
        // text alive through the call.
        PlayMusic(std::exchange(_currentMusicName, {}));
    }
}

void AudioManager::StopMusic() {
    _bgmPlayer->Stop();
}

void AudioManager::FadeMusic(std::string musicName) {
    if (musicName == _currentMusicName) return;
    const float volume = _bgmPlayer->Volume();
    // Fades out in half a second, swaps the track at silence, then fades back to the volume
    // measured before. The lambda owns the name because it outlives this call.
    FadeVolume(_bgmPlayer, volume, 0).OnComplete(this, [this, volume, name = std::move(musicName)] {
        PlayMusic(name);
        FadeVolume(_bgmPlayer, 0, volume);
    });
}

void AudioManager::SetLocalVol(float vol) {
    // A fraction: 0.5 becomes 50. The argument's type picks the overload, so 1.0f means full
    // volume but an int 1 means one percent.
    SetLocalVol(platform::Saturate<int>(vol * 100));
}

void AudioManager::SetLocalVol(int vol) {
    _localMusicVolume = vol;
    ApplyMusicVolume();
}

void AudioManager::SetGlobalMusicVolume(int val) {
    _globalMusicVolume = val;
    ApplyMusicVolume();
}

void AudioManager::Release() {
    StopMusic();
    SetLocalVol(100);
    _bgmPlayer->SetClip(nullptr);
}

void AudioManager::ApplyMusicVolume() {
    _bgmPlayer->SetVolume(MixVolume(_localMusicVolume, _globalMusicVolume));
}

void AudioManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("sfxPlayerPrefab", sfxPlayerPrefab);
    fields.Required("_bgmPlayer", _bgmPlayer);
    fields.Required("_interfaceSounds", _interfaceSounds);
}
