/*
 * Finds the button, turns each click into one ad request and switches the two looks with
 * availability.
 */
#include "_Core/Scripts/Monetization/Ads/UI/BaseAdsButton.h"

#include "Platform/Navigation/ActionButton.h"

namespace kessor::ads {

void BaseAdsButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("button", button);
    fields("readyNode", readyNode);
    fields("notAvailableNode", notAvailableNode);
    fields("showAdsCompleted", showAdsCompleted);
}

void BaseAdsButton::WhenCreated() {
    if (!button) button = Object().Get<platform::ActionButton>();
}

void BaseAdsButton::FirstFrame() {
    button->onClick.Add(this, [this] {
        // Off before the request, because a request may refresh availability before it returns,
        // and switching off afterwards would undo that.
        button->SetInteractable(false);
        RequestAd();
    });
}

void BaseAdsButton::ShowAvailability(bool available) {
    if (readyNode) readyNode->SetActive(available);
    if (notAvailableNode) notAvailableNode->SetActive(!available);
    button->SetInteractable(available);
}

} // namespace kessor::ads
