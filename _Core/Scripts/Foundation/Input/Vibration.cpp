/*
 * Translates haptic types into timed pulses for the platform's vibrator. DoHaptic chooses the
 * pulses and the AndroidVibrate overloads pass them on, dropping amplitudes where the system
 * cannot vary them. That test depends on the API level, which is parsed once and kept.
 * HapticSource puts the player's setting and a minimum interval in front of DoHaptic.
 */
#include "_Core/Scripts/Foundation/Input/Vibration.h"

#include "Platform/Device/Device.h"
#include "Platform/Scene/Application.h"
#include "Platform/Services/Vibrator.h"
#include "_Core/Scripts/PlayerData/UserData.h"

namespace kessor {
namespace Vibration {
namespace {

constexpr std::int64_t regularDuration = 250;
constexpr int firstLevelWithAmplitudes = 26;

AppStatic<std::optional<int>> _sdkVersion;

platform::Vibrator& Motor() {
    return platform::Service<platform::Vibrator>();
}

bool HasAmplitudes() {
    // The order matters: off Android the level is not asked for, so a description without one
    // cannot raise FormatError here.
    return !Android() || AndroidSDKVersion() >= firstLevelWithAmplitudes;
}

struct Pulse {
    std::int64_t duration;
    int amplitude;
};

constexpr Pulse light{LightDuration, LightAmplitude};
constexpr Pulse medium{MediumDuration, MediumAmplitude};
constexpr Pulse heavy{HeavyDuration, HeavyAmplitude};

/// With a short rest between them.
void PlayPulses(std::initializer_list<Pulse> pulses) {
    std::vector<std::int64_t> pattern;
    std::vector<int> amplitudes;
    for (const Pulse& pulse : pulses) {
        // Each pulse adds an off time and an on time, and the first off time is 0 so that the
        // effect starts at once. Success gives the pattern {0, 20, 20, 80} with amplitudes {0, 40,
        // 0, 255}; both lists must stay equally long.
        pattern.insert(pattern.end(), {pattern.empty() ? 0 : LightDuration, pulse.duration});
        amplitudes.insert(amplitudes.end(), {0, pulse.amplitude});
    }
    AndroidVibrate(pattern, amplitudes, -1);
}

} // namespace

void DoHaptic(HapticType type, bool defaultToRegularVibrate) {
    // Tested before the type, so even None buzzes for 250 ms.
    if (defaultToRegularVibrate) return AndroidVibrate(regularDuration);
    switch (type) {
    case HapticType::Selection: return AndroidVibrate(LightDuration, LightAmplitude);
    case HapticType::Success: return PlayPulses({light, heavy});
    case HapticType::Warning: return PlayPulses({heavy, medium});
    case HapticType::Failure: return PlayPulses({medium, medium, heavy, light});
    case HapticType::LightImpact: return PlayPulses({light});
    case HapticType::MediumImpact: return PlayPulses({medium});
    case HapticType::HeavyImpact: return PlayPulses({heavy});
    case HapticType::None: return;
    }
}

void DoVibrate() {
    AndroidVibrate(MediumDuration);
}

void AndroidVibrate(std::int64_t milliseconds) {
    Motor().Vibrate(milliseconds, std::nullopt);
}

void AndroidVibrate(std::int64_t milliseconds, int amplitude) {
    Motor().Vibrate(milliseconds, HasAmplitudes() ? std::optional(amplitude) : std::nullopt);
}

void AndroidVibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    Motor().PlayPattern(pattern, {}, repeat);
}

void AndroidVibrate(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes, int repeat) {
    Motor().PlayPattern(pattern, HasAmplitudes() ? amplitudes : std::vector<int>(), repeat);
}

void AndroidCancelVibrations() {
    Motor().Cancel();
}

int AndroidSDKVersion() {
    std::optional<int>& version = *_sdkVersion;
    if (version) return *version;
    const std::string description = platform::Device::SystemDescription();
    if (const std::size_t dash = description.find('-'); dash != std::string::npos) {
        // Takes up to three characters after the first dash, so a text ending in "API-33" gives
        // 33. Writing through the reference keeps the result for later calls.
        version = platform::ParseInt(description.substr(dash + 1, 3));
    }
    if (!version) throw platform::FormatError("There is no API level in \"" + description + '"');
    return *version;
}

bool Android() {
    return platform::Application::Setup().platform == platform::PlatformKind::Android;
}

bool iOS() {
    return platform::Application::Setup().platform == platform::PlatformKind::IOS;
}

} // namespace Vibration

void HapticSource::Play() {
    const DateTime now = DateTime::UtcNow();
    // With an interval of 1, a call exactly one second after the last effect is still refused.
    // Refused calls leave `lastTime` alone, so they do not prolong the wait.
    if (!UserData::HapticOn() || lastTime.AddSeconds(interval) >= now) return;
    lastTime = now;
    DoHaptic(type);
}

void HapticSource::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("type", type);
    fields("interval", interval);
    fields.Operation("Play", this, &HapticSource::Play);
    // Unlike Play, this operation checks neither the player's setting nor the interval.
    fields.Operation("DoHaptic", this, &HapticSource::DoHaptic);
}

} // namespace kessor
