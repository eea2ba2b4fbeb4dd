/*
 * Restarts a finished clip from the frame loop until its count runs out, and leaves endless play
 * to the source's own looping.
 */
#include "_Game/Scripts/Audio/SFXPlayer.h"

void SFXPlayer::PlaySfx(std::shared_ptr<platform::AudioClip> clip, int loop, int globalSfxVolume, int localSfxVolume) {
    Object().SetActive(true);
    m_loopCount = loop;
    m_localSfxVolume = localSfxVolume;
    UpdateGlobalSfxVolume(globalSfxVolume);
    m_sfxSource->SetLoop(loop < 0);
    m_sfxSource->SetClip(std::move(clip));
    m_sfxSource->Play();
    m_bPlaying = true;
}

void SFXPlayer::UpdateGlobalSfxVolume(int globalSfxVolume) {
    m_sfxSource->SetVolume(MixVolume(m_localSfxVolume, globalSfxVolume));
}

void SFXPlayer::UnLoop() {
    if (m_loopCount < 0) m_sfxSource->SetLoop(false);
    // An endless play becomes a count of 1, so EveryFrame stops it once the source falls silent. A
    // count of 0 is a stopped voice and stays 0.
    if (m_loopCount != 0) m_loopCount = 1;
}

void SFXPlayer::StopCurrentSfx() {
    m_sfxSource->Stop();
    m_sfxSource->SetClip(nullptr);
    m_loopCount = 0;
    m_bPlaying = false;
    Object().SetActive(false);
}

void SFXPlayer::EveryFrame() {
    if (!m_bPlaying || m_loopCount <= 0 || m_sfxSource->IsPlaying()) return;
    // A count of 3 gives the play begun in PlaySfx and two restarts here.
    if (--m_loopCount == 0) {
        StopCurrentSfx();
    } else {
        m_sfxSource->Play();
    }
}

void SFXPlayer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("m_sfxSource", m_sfxSource);
}
