#pragma once

#include "_Core/Scripts/Definitions/Ids.h"
#include "_Core/Scripts/Foundation/SingletonMono.h"
#include "_Core/Scripts/PlayerData/ActionData.h"

#include <deque>

namespace kessor {

struct IAPTrigger;

/// One trigger's state in this run. Nothing of it is saved.
struct IAPTriggerData {
    bool Activable() const;
    std::string ToString() const;

    const IAPTrigger& Trigger;
    int progress = 0;   // actions since the last offer
    int eventCount = 0; // offers made
};

/// Base of a component that shows the triggered offers for as long as it is enabled.
class IAPTriggerListener : public Component {
public:
    virtual void OnIAPTrigger(IAPPackageId iapPackageId) = 0;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

/// Decides when to offer a package: the player's actions arm a trigger, and it fires when the player next enters its
/// location while its conditions hold. An offer is used up whether or not anyone listens.
class IAPTriggerController final : public SingletonMono<IAPTriggerController> {
public:
    void Init();
    void OnUserAction(ActionData action, std::int64_t value);
    void OnEnterLocation(LocationId location);

    void RegisterListener(const Ref<IAPTriggerListener>& listener);
    void UnregisterListener(const Ref<IAPTriggerListener>& listener) { std::erase(listeners, listener); }

private:
    OrderedMap<int, std::vector<IAPTriggerData*>> actionTriggerDatas;
    OrderedMap<int, std::vector<IAPTriggerData*>> activableTriggers;
    std::deque<IAPTriggerData> triggerDatas;
    std::vector<Ref<IAPTriggerListener>> listeners;
};

} // namespace kessor
