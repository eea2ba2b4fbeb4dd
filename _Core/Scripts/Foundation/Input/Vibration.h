#pragma once

#include "_Core/Scripts/Engine.h"

#include <cstdint>
#include <vector>

namespace kessor {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };
ENUM_NAMES(HapticType, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None)

/// Haptic effects on the device's vibration motor. Times are milliseconds, and amplitudes run from 1 to 255. Android
/// before API level 26 cannot vary the amplitude and gets the times alone.
namespace Vibration {

inline constexpr std::int64_t LightDuration = 20;
inline constexpr std::int64_t MediumDuration = 40;
inline constexpr std::int64_t HeavyDuration = 80;
inline constexpr int LightAmplitude = 40;
inline constexpr int MediumAmplitude = 120;
inline constexpr int HeavyAmplitude = 255;

/// With `defaultToRegularVibrate`, one plain buzz whatever the type.
void DoHaptic(HapticType type, bool defaultToRegularVibrate = false);
void DoVibrate();

void AndroidVibrate(std::int64_t milliseconds);
void AndroidVibrate(std::int64_t milliseconds, int amplitude);
/// A pattern alternates between off and on. It starts over at the position `repeat`, or plays once for -1.
void AndroidVibrate(const std::vector<std::int64_t>& pattern, int repeat);
void AndroidVibrate(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes, int repeat);
void AndroidCancelVibrations();

/// Raises FormatError when the system's description names no API level.
int AndroidSDKVersion();
bool Android();
bool iOS();
/// Whether there is a dedicated haptic engine, as opposed to a motor. None is driven.
constexpr bool HapticsSupported() {
    return false;
}

// So that calls for such an engine compile everywhere. They do nothing.
inline void iOSInitializeHaptics() {}
inline void iOSReleaseHaptics() {}
inline void iOSTriggerHaptics(HapticType /*type*/) {}
inline std::string iOSSDKVersion() {
    return {};
}

} // namespace Vibration

/// Plays one haptic effect on request, if the player wants haptics, and at most once in `interval` seconds.
class HapticSource final : public Component {
public:
    HapticType type = HapticType::Selection;
    float interval = 1;

    void Play();
    void DoHaptic(HapticType effect) { Vibration::DoHaptic(effect); }

    void Describe(Fields& fields) override;

private:
    DateTime lastTime;
};

} // namespace kessor
