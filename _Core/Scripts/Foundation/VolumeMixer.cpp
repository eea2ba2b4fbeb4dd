/*
 * Sets and fades decibel volumes on the main mixer that GlobalConfig holds. Muting and unmuting
 * both go through FadeTo, which keeps one tween for each parameter and drives SetVolume with it.
 */
#include "_Core/Scripts/Foundation/VolumeMixer.h"

#include "Platform/Animation/Tween.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"

namespace kessor::VolumeMixer {
namespace {

AppStatic<OrderedMap<std::string, platform::Tween>> dts;

platform::AudioMixer& MainMixer() {
    return platform::Deref(GlobalConfig::Ins()->mainMixer.mixer);
}

void FadeTo(std::string_view volumeParam, float target, float duration) {
    platform::Tween& fade = (*dts)[volumeParam];
    // Killed before the zero-duration case too, or a running fade would go on to overwrite the
    // volume set at once.
    fade.Kill();
    if (duration <= 0) return SetVolume(volumeParam, target);
    // Starts from the present volume, so a fade that replaces another does not jump. The name is
    // copied because the view may be gone before the tween ends.
    fade = platform::Tweens::Value(NoOwner, GetVolume(volumeParam), target, duration,
                                   [name = std::string(volumeParam)](float volume) { SetVolume(name, volume); });
}

} // namespace

const std::string& MusicParam() {
    return GlobalConfig::Ins()->musicParam;
}

const std::string& SfxParam() {
    return GlobalConfig::Ins()->sfxParam;
}

const std::string& IngameSfxParam() {
    return GlobalConfig::Ins()->ingameSfxParam;
}

void ToMute(std::string_view volumeParam, float duration) {
    FadeTo(volumeParam, platform::AudioMixer::SilentDecibels, duration);
}

void ToUnmute(std::string_view volumeParam, float duration) {
    FadeTo(volumeParam, 0, duration);
}

void SetVolume(std::string_view volumeParam, float volume) {
    MainMixer().SetParameter(volumeParam, volume);
}

float GetVolume(std::string_view volumeParam) {
    return MainMixer().GetParameter(volumeParam).value_or(0);
}

} // namespace kessor::VolumeMixer
