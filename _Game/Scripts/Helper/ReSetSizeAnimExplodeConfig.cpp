/*
 * Passes a scaled-down amount to the base burst, and plays one sound when it begins and another
 * through onAnimDone. The second hangs on a listener that WhenEnabled attaches and WhenDisabled
 * takes off, so a disabled component does not play it.
 */
#include "_Game/Scripts/Helper/ReSetSizeAnimExplodeConfig.h"

#include "Platform/Canvas/Image.h"
#include "_Game/Scripts/Audio/AudioManager.h"

void ReSetSizeAnimExplodeConfig::Describe(Fields& fields) {
    AnimExploseConfig::Describe(fields);
    fields("amountScale", amountScale);
    fields("animStartSound", animStartSound);
    fields("collectSound", collectSound);
}

void ReSetSizeAnimExplodeConfig::Collect(std::int64_t amount) {
    // With the default scale of 0.5, a gain of 10 is passed on as 5.
    AnimExploseConfig::Collect(platform::Saturate<std::int64_t>(amountScale * static_cast<float>(amount)));
    if (MaxUnit() > 0) AudioManager::Instance()->PlayInterfaceSound(animStartSound);
}

void ReSetSizeAnimExplodeConfig::PrepareUnit(SceneObject& unit) {
    if (const auto image = unit.Get<platform::Image>()) image->SetNativeSize();
}

// A handler that is created later clears the event, so the sound is attached once more on the first frame.
void ReSetSizeAnimExplodeConfig::FirstFrame() {
    AnimExploseConfig::FirstFrame();
    WhenEnabled();
}

void ReSetSizeAnimExplodeConfig::WhenEnabled() {
    // Removing first keeps a single listener, since FirstFrame calls this again after enabling.
    WhenDisabled();
    onAnimDone.Add(this, &ReSetSizeAnimExplodeConfig::PlayCollectingSfx);
}

void ReSetSizeAnimExplodeConfig::WhenDisabled() {
    onAnimDone.Remove(this, &ReSetSizeAnimExplodeConfig::PlayCollectingSfx);
}

void ReSetSizeAnimExplodeConfig::PlayCollectingSfx() {
    AudioManager::Instance()->PlayInterfaceSound(collectSound);
}
