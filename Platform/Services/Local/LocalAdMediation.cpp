/*
 * Plays an ad network on the device, whose loads and shows end in events. Load and Show go through
 * Ask, which notes the request and hands the answer to Later; the answer then updates the unit and
 * raises its events. Units share the network's started flag, ad counter, revenue table and set of
 * unfilled units. Start must have succeeded by the time a load is answered, not when it is asked
 * for. Callers own the units, and the network holds weak pointers by unit id.
 */
#include "Platform/Services/Local/LocalAdMediation.h"

#include "Platform/Core/Numbers.h"
#include "Platform/Services/Local/ServiceScreens.h"

namespace platform {

/// The loading that all formats share.
template <class Interface>
class LocalAdMediation::Unit : public Interface, public std::enable_shared_from_this<Unit<Interface>> {
public:
    Unit(LocalAdMediation& network, const std::string& unitId, std::string format) : network_(network) {
        details_.adUnitId = details_.adUnitName = unitId;
        details_.adFormat = std::move(format);
        details_.adNetwork = details_.instanceName = details_.instanceId = "placeholder";
        details_.precision = "exact";
    }

    const std::string& UnitId() const override { return details_.adUnitId; }
    bool IsReady() const override { return ready_; }

    // A call while a load is under way is ignored, so two requests in a row give one answer.
    void Load() override {
        if (destroyed_ || std::exchange(loading_, true)) return;
        Ask("Load", [this](Fault fault) { FinishLoad(fault); });
    }

protected:
    virtual void WhenLoaded() {}

    /// The answer is dropped if the ad is gone by then, and keeps the ad alive while it runs.
    void Ask(const std::string& operation, std::function<void(Fault)> answer) {
        network_->Note(operation, {{"unitId", UnitId()}, {"placementName", details_.placementName}});
        // The callers' answers capture a bare this, so the lock comes first: it proves that the
        // unit still exists and holds it while events run. A unit that no shared_ptr owned would
        // get no answers.
        network_->Later(operation, [weak = this->weak_from_this(), answer = std::move(answer)](Fault fault) {
            if (const auto self = weak.lock(); self && !self->destroyed_) answer(fault);
        });
    }

    void ReportDisplay(const AdDetails& ad) {
        this->displayed.Raise(ad);
        network_->impression.Raise(
            {ad.adNetwork, ad.adFormat, ad.adUnitId, ad.instanceName, "ZZ", ad.adId, ad.revenue});
    }

    Ref<LocalAdMediation> network_;
    AdDetails details_;
    bool ready_ = false;
    bool destroyed_ = false;

private:
    // The checks run in order, so a network that has not started hides any other cause. A failed
    // load leaves ready_ alone, so an ad loaded earlier can still be shown.
    void FinishLoad(Fault fault) {
        // Cleared before any event, so that a loadFailed handler can call Load again at once.
        loading_ = false;
        if (!network_->running_) return this->loadFailed.Raise({UnitId(), NotStarted, "The network has not started"});
        if (fault == Fault::Offline) return this->loadFailed.Raise({UnitId(), NoConnection, "No connection"});
        if (fault == Fault::Fail || network_->unfilledUnits.contains(UnitId())) {
            return this->loadFailed.Raise({UnitId(), NoFill, "No fill"});
        }
        ready_ = true;
        details_.adId = ToText(++network_->adsServed_);
        details_.revenue = fault == Fault::Malformed ? std::nullopt : network_->revenueByUnit.GetOr(UnitId(), 0.0);
        // Handlers get a copy, since one that calls Show changes the placement in details_.
        this->loaded.Raise(AdDetails(details_));
        // A loaded handler may have destroyed the ad, and a banner must not go up after that.
        if (!destroyed_) WhenLoaded();
    }

    bool loading_ = false;
};

class LocalAdMediation::FullScreenUnit final : public Unit<FullScreenAd> {
public:
    FullScreenUnit(LocalAdMediation& network, const std::string& unitId, AdScreen::Kind kind)
        : Unit(network, unitId, kind == AdScreen::Kind::Rewarded ? "rewarded" : "interstitial"), kind_(kind) {}

    void Show(const std::string& placementName) override {
        details_.placementName = placementName;
        // The ad is spent when Show is called, not when it is answered: a second Show before the
        // answer gets NotLoaded, and so does one after a refusal, until another load succeeds. The
        // copy in ad keeps this showing's details apart from a load that ends in the meantime.
        Ask("Show", [this, ad = details_, wasReady = std::exchange(ready_, false)](Fault fault) {
            if (!wasReady) return displayFailed.Raise({UnitId(), NotLoaded, "No ad is loaded"});
            if (IsFailure(fault)) return displayFailed.Raise({UnitId(), Refused, "The ad could not be shown"});
            if (AdScreen::Showing()) return displayFailed.Raise({UnitId(), ScreenBusy, "Another ad is showing"});
            Present(ad);
        });
    }

private:
    void WhenLoaded() override { AdScreen::ReadAhead(kind_); }

    void Present(const AdDetails& ad) {
        const auto screen = AdScreen::Open(kind_);
        // The screen's handlers hold the unit, so it can outlive the caller's pointer. They are
        // added before the display is reported, so that nothing done in that event can close the
        // screen unheard.
        const auto self = shared_from_this();
        screen->rewardEarned.Add(NoOwner, [self, ad] { self->rewarded.Raise(ad); });
        screen->closed.Add(NoOwner, [self, ad] { self->closed.Raise(ad); });
        ReportDisplay(ad);
    }

    AdScreen::Kind kind_;
};

class LocalAdMediation::BannerUnit final : public Unit<BannerAd> {
public:
    BannerUnit(LocalAdMediation& network, const std::string& unitId, const BannerOptions& options)
        : Unit(network, unitId, "banner"), atTop_(options.position == BannerOptions::Position::TopCenter) {
        details_.placementName = options.placementName;
    }

    ~BannerUnit() override { TakeDown(); }

    void Show() override {
        // Changes at once, while the view waits for the answer, so a Hide in between wins.
        hidden_ = false;
        Ask("Show", [this](Fault) { PutUp(); });
    }

    void Hide() override {
        network_->Note("Hide", {{"unitId", UnitId()}});
        hidden_ = true;
        TakeDown();
    }

    void Destroy() override {
        network_->Note("Destroy", {{"unitId", UnitId()}});
        destroyed_ = true;
        ready_ = false;
        TakeDown();
    }

private:
    void WhenLoaded() override { PutUp(); }

    void PutUp() {
        if (hidden_ || !ready_ || view_) return;
        view_ = OpenBanner(atTop_);
        // Each ad is reported once: if ad 3 is hidden and shown again, nothing is raised, but if
        // ad 4 was loaded while it was hidden, the next Show reports that.
        if (std::exchange(reportedAdId_, details_.adId) != details_.adId) ReportDisplay(AdDetails(details_));
    }

    void TakeDown() {
        // Emptied first, so that Destroy followed by the destructor takes the view down once.
        if (const auto view = std::exchange(view_, {})) view->Destroy();
    }

    Ref<SceneObject> view_;
    std::string reportedAdId_;
    bool atTop_;
    bool hidden_ = false;
};

void LocalAdMediation::SetConsent(bool given) {
    Note("SetConsent", {{"given", given}});
}

void LocalAdMediation::SetMetaData(const std::string& key, const std::string& value) {
    Note("SetMetaData", {{"key", key}, {"value", value}});
}

void LocalAdMediation::Start(const std::string& appKey, const std::string& userId) {
    Note("Start", {{"appKey", appKey}, {"userId", userId}});
    Later("Start", [this](Fault fault) {
        // A failed restart also stops a network that was running, and its loads then fail with
        // NotStarted.
        running_ = !IsFailure(fault);
        if (running_) {
            started.Raise();
        } else {
            startFailed.Raise(MessageOf(FailureFor(fault)));
        }
    });
}

void LocalAdMediation::SetGamePaused(bool paused) {
    Note("SetGamePaused", {{"paused", paused}});
}

void LocalAdMediation::ValidateIntegration() {
    Note("ValidateIntegration");
}

void LocalAdMediation::SetAdapterDebugging(bool enabled) {
    Note("SetAdapterDebugging", {{"enabled", enabled}});
}

void LocalAdMediation::LaunchTestSuite() {
    Note("LaunchTestSuite");
}

template <class Ad>
std::shared_ptr<Ad> LocalAdMediation::Keep(std::shared_ptr<Ad> ad) {
    // A second ad for the same unit takes over the entry; the first keeps working for whoever
    // holds it.
    ads_.Set(ad->UnitId(), ad);
    return ad;
}

std::shared_ptr<FullScreenAd> LocalAdMediation::CreateInterstitial(const std::string& unitId) {
    return Keep(std::make_shared<FullScreenUnit>(*this, unitId, AdScreen::Kind::Plain));
}

std::shared_ptr<FullScreenAd> LocalAdMediation::CreateRewarded(const std::string& unitId) {
    return Keep(std::make_shared<FullScreenUnit>(*this, unitId, AdScreen::Kind::Rewarded));
}

std::shared_ptr<BannerAd> LocalAdMediation::CreateBanner(const std::string& unitId, const BannerOptions& options) {
    return Keep(std::make_shared<BannerUnit>(*this, unitId, options));
}

} // namespace platform
