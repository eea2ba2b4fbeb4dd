/*
 * Turns a click into a changed player setting: the base class flips the value, lets the subclass
 * react, then redraws. The subclasses keep no copy of the setting but read and write it in
 * UserData, so the indicators show what is stored there. Music and sound react with a volume fade,
 * vibration with nothing.
 */
#include "_Core/Scripts/UI/UIComponents/UIToggles.h"

#include "Platform/Navigation/ActionButton.h"
#include "Platform/Navigation/ProgressBar.h"
#include "_Core/Scripts/Foundation/VolumeMixer.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/UI/Switcher/UISwitcher.h"

namespace kessor {

namespace {

void Fade(std::string_view volumeParam, bool audible) {
    constexpr float seconds = 0.5f;
    if (audible) {
        VolumeMixer::ToUnmute(volumeParam, seconds);
    } else {
        VolumeMixer::ToMute(volumeParam, seconds);
    }
}

} // namespace

Ref<platform::ActionButton> UIBaseToggle::Button() const {
    return Object().Get<platform::ActionButton>();
}

void UIBaseToggle::WhenCreated() {
    Button()->onClick.Add(this, &UIBaseToggle::OnClicked);
}

// The new value must be stored first, since the reaction and the redraw both read it back through
// `Value()`.
void UIBaseToggle::OnClicked() {
    SetValue(!Value());
    OnStateChanged(Value());
    UpdateUI();
}

void UIBaseToggle::UpdateUI() {
    // On is progress 1 and off is 0; an indicator that is not set is skipped.
    if (progressor) progressor->SetProgress(Value() ? 1 : 0);
    if (switcher) switcher->SetOn(Value());
}

void UIBaseToggle::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("progressor", progressor);
    fields("switcher", switcher);
}

bool UIHapticToggle::Value() const {
    return UserData::HapticOn();
}

void UIHapticToggle::SetValue(bool value) {
    UserData::SetHapticOn(value);
}

bool UIMusicToggle::Value() const {
    return UserData::MusicOn();
}

void UIMusicToggle::SetValue(bool value) {
    UserData::SetMusicOn(value);
}

void UIMusicToggle::OnStateChanged(bool value) {
    Fade(VolumeMixer::MusicParam(), value);
}

bool UISoundToggle::Value() const {
    return UserData::SfxOn();
}

void UISoundToggle::SetValue(bool value) {
    UserData::SetSfxOn(value);
}

void UISoundToggle::OnStateChanged(bool value) {
    Fade(VolumeMixer::SfxParam(), value);
}

} // namespace kessor
