/*
 * Shows locked features and unlockable things. UIFeatureInfo looks its feature up when enabled
 * and, until disabled, turns each update into visibility, button state and a description.
 * UIUnlockContent is filled by `SetData` instead, with an instance of the thing's own template
 * where there is one and a container to hold it, or else with its icon.
 */
#include "_Core/Scripts/UI/UserProperty/UIUnlockContent.h"

#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Navigation/ActionButton.h"
#include "_Core/Scripts/Definitions/GameDefinitionAsset.h"
#include "_Core/Scripts/Definitions/UnlockContentAsset.h"
#include "_Core/Scripts/PlayerData/UserData.h"

namespace Elements = kessor::Elements;

namespace kessor {

void UIFeatureInfo::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("uiNode", uiNode);
    fields("lockNode", lockNode);
    fields("buttons", buttons);
    fields("featureId", featureId);
    fields("hideOnLocked", hideOnLocked);
    fields("lockDescriptionText", lockDescriptionText);
}

void UIFeatureInfo::WhenEnabled() {
    feature = UserData::Ins()->FindFeature(featureId);
    // An unknown id leaves `feature` null: nothing is watched, and the nodes stay as they were.
    if (feature) UserData::Ins()->Subscribe(feature->ToString(), {this, &UIFeatureInfo::OnFeatureUpdated}, true);
}

void UIFeatureInfo::WhenDisabled() {
    const auto profile = UserData::Ins();
    // Uses the key and method of the subscription, from the feature kept since enabling.
    if (feature && profile) profile->Unsubscribe(feature->ToString(), {this, &UIFeatureInfo::OnFeatureUpdated});
}

void UIFeatureInfo::OnFeatureUpdated() {
    // With `hideOnLocked` off the node stays visible while locked, and only the lock, the buttons
    // and the text tell the state.
    uiNode->SetActive(feature->Unlocked() || !hideOnLocked);
    Elements::Show(lockNode, feature->Locked());
    for (const auto& button : buttons) button->SetInteractable(feature->Unlocked());
    Elements::SetTerm(lockDescriptionText, platform::Deref(feature->Config()).description);
}

} // namespace kessor

void UIUnlockContent::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("nameText", nameText);
    fields("icon", icon);
    fields("prefabContainer", prefabContainer);
    // Listed so that a view copied from a bound one hides its copy of the instance too.
    fields("uiPrefab", uiPrefab);
}

void UIUnlockContent::SetData(const kessor::UnlockContentDetail* const& unlockContentDetail) {
    const kessor::UnlockContentDetail& detail = platform::Deref(unlockContentDetail);
    Elements::SetTerm(nameText, detail.DisplayName());
    Elements::SetSprite(icon, detail.Icon());
    // The instance from an earlier call is hidden first, so a reused view does not show two.
    Elements::Show(uiPrefab, false);

    if (prefabContainer && detail.Template()) {
        Elements::Show(icon, false);
        prefabContainer->SetActive(true);
        uiPrefab = Instantiate(detail.Template(), prefabContainer);
        uiPrefab->SetLocalPosition(Vec3(0));
        uiPrefab->SetLocalScale(1);
    } else if (icon) {
        // An image without a sprite would be drawn as a white box.
        if (detail.Icon()) Elements::Show(prefabContainer, false);
        Elements::Show(icon, detail.Icon() != nullptr);
    }
}
