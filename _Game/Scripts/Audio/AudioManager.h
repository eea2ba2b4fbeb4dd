#pragma once

#include "_Core/Scripts/Engine.h"

namespace platform {
class AudioClip;
class AudioSource;
} // namespace platform

class SFXPlayer;

/// The game's music and sounds, found by clip name. It is made on first use from "Prefabs/AudioManager" and lasts for
/// the run. Volumes are in per cent.
class AudioManager final : public Component {
public:
    static constexpr char FieldMusic[] = "bg_ingame_level04_loop";
    static constexpr char ShopMusic[] = "mus_ruvex_shop_theme_loop";

    static Ref<AudioManager> Instance();

    /// Reads the player's choices from the preferences.
    void Init();

    /// Setting one stores it, but starts and stops nothing.
    bool enabledMusic() const { return m_enabledMusic; }
    void SetEnabledMusic(bool enabled);
    bool enabledSfx() const { return m_enabledSfx; }
    void SetEnabledSfx(bool enabled);

    void PlayInterfaceSound(std::string_view soundName = "sfx_button");
    /// A negative `loop` plays without end.
    void PlaySfx(std::shared_ptr<platform::AudioClip> clip, int loop, int volume = 80);
    /// A free sound player, made if need be.
    Ref<SFXPlayer> GetSFXPlayerPool();
    void SetGlobalSfxVolume(int val);
    /// Lets every sound finish its current play and stop.
    void OnNextStateCallback();

    /// Does not restart the music that was last asked for. While music is off it only remembers the name.
    void PlayMusic(std::string_view musicName);
    /// Plays the clip that the source holds, even if another has been asked for since; without one, the remembered.
    void ContinuePlay();
    void StopMusic();
    void FadeMusic(std::string musicName);
    /// From 0 to 1.
    void SetLocalVol(float vol);
    void SetLocalVol(int vol);
    void SetGlobalMusicVolume(int val);
    /// Stops the music and drops its clip and its own level.
    void Release();

    void Describe(Fields& fields) override;

private:
    void WhenEnabled() override { Init(); }
    std::shared_ptr<platform::AudioClip> FindClip(std::string_view name) const;
    void ApplyMusicVolume();

    static inline AppStatic<Ref<AudioManager>> s_instance;

    Ref<SFXPlayer> sfxPlayerPrefab;
    Ref<platform::AudioSource> _bgmPlayer;
    std::vector<std::shared_ptr<platform::AudioClip>> _interfaceSounds;

    std::vector<Ref<SFXPlayer>> m_sfxPlayerPools;
    int _globalMusicVolume = 100;
    int _globalSfxVolume = 100;
    int _localMusicVolume = 100;
    bool m_enabledMusic = true;
    bool m_enabledSfx = true;
    std::string _currentMusicName;
};
