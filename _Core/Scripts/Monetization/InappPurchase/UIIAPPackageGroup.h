#pragma once

#include "_Core/Scripts/Monetization/InappPurchase/UIIAPPackage.h"
#include "_Core/Scripts/UI/Helper/UIListContainer.h"

namespace kessor {

/// Package cards, each from its package's own template if that has one.
class UIPackageContainer final : public UIListContainer<std::shared_ptr<InStorePackage>, UIIAPPackage> {
public:
    UIPackageContainer() { replacePrefab = true; }

private:
    Ref<UIIAPPackage> GetPrefab(const std::shared_ptr<InStorePackage>& offer, int index) override;
};

/// Lists the active packages of one shelf as its children. A shelf that the player does not have yet shows as empty.
class UIIAPPackageGroup : public Component, public IObserver {
public:
    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void Describe(Fields& fields) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    virtual void OnPostUpdatePackages() {}

    UIPackageContainer container;
    std::shared_ptr<InStorePackageGroup> group;

private:
    void SortByStatus();

    IAPGroupId groupId;
    Ref<UICountDownTime> refreshTime;
    /// Packages on sale first, then free ones, then those that are sold out.
    bool statusSort = false;
};

/// Counts down to a shelf's restocking. Its object is hidden for a shelf that is never restocked or not there yet.
class UIIAPPackageGroupRefreshTime : public Component, public IObserver {
public:
    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;

private:
    IAPGroupId groupId;
    Ref<UICountDownTime> refreshTime;
};

} // namespace kessor
