/*
 * Connects a format's controller with its displayers and picks among them. AddDisplayer subscribes
 * to the displayer's events and files it by order; the searches then rely on that sorted list.
 * Loaded and shown ads are passed on to the format's observers through Ads::Notify, while the
 * other events go to hooks for subclasses.
 */
#include "_Core/Scripts/Monetization/Ads/Base/AdsController.h"

#include "_Core/Scripts/Monetization/Ads/Ads.h"

#include <algorithm>

namespace kessor::ads {
namespace {

int OrderOf(const AdsDisplayer* displayer) {
    return displayer->Config().order;
}

} // namespace

void AdsController::AddDisplayer(AdsDisplayer& displayer) {
    // Each handler captures the displayer, since the event's own arguments do not tell which one
    // raised it.
    displayer.onAdsLoaded.Add(this, [this, &displayer](const AdsInfo* info) { OnAdsLoaded(displayer, info); });
    displayer.onAdsShow.Add(this, [this, &displayer] { OnAdsShow(displayer); });
    displayer.onAdsShowFailed.Add(this, [this, &displayer] { OnAdsShowFailed(displayer); });
    displayer.onAdsShowCompleted.Add(this, [this, &displayer] { OnAdsShowComplete(displayer); });
    displayer.onAdsClicked.Add(this, [this, &displayer] { OnAdsClicked(displayer); });
    displayer.onAdsCancel.Add(this, [this, &displayer] { OnAdsCancel(displayer); });
    displayer.onAdsHide.Add(this, [this, &displayer] { OnAdsHide(displayer); });
    displayer.onAdsLoadFailed.Add(
        this, [this, &displayer](int code, const std::string& message) { OnAdsLoadFailed(displayer, code, message); });

    // A format without a setting loads automatically.
    displayer.ManualLoad = adsSetting_ && adsSetting_->manualLoad;
    // Keeps the list sorted, which upper_bound itself requires. With orders 1, 2, 3 in the list,
    // another 2 goes in just before the 3.
    displayers.insert(std::ranges::upper_bound(displayers, OrderOf(&displayer), {}, OrderOf), &displayer);
}

AdsDisplayer* AdsController::AvailableDisplayer() const {
    const auto found = std::ranges::find_if(displayers, &AdsDisplayer::AdsAvailable);
    return found == displayers.end() ? nullptr : *found;
}

AdsDisplayer* AdsController::FindAdDisplayer(AdsNetworkID networkId) const {
    const auto found = std::ranges::find(displayers, networkId, &AdsDisplayer::NetworkID);
    return found == displayers.end() ? nullptr : *found;
}

void AdsController::OnAdsLoaded(AdsDisplayer& displayer, const AdsInfo*) {
    Ads::Notify(displayer.Type());
}

void AdsController::OnAdsShow(AdsDisplayer& displayer) {
    Ads::Notify(displayer.Type());
}

AdsDisplayer* AdsController::EnableLargestOrder() {
    if (displayers.empty()) return nullptr;
    // max_element gives the first of equals, so orders 1, 3, 3 choose the 3 that was added
    // earlier.
    AdsDisplayer* chosen = *std::ranges::max_element(displayers, {}, OrderOf);
    chosen->Enabled = true;
    return chosen;
}

} // namespace kessor::ads
