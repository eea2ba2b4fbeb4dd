/*
 * Keeps the progress of each purchase trigger and picks the package to offer. Init builds one
 * state per trigger and indexes it by action; OnUserAction advances those states and lists the
 * ready ones by location; OnEnterLocation checks them again, chooses a package and tells the
 * listeners. The lists share the states by pointer, so Init has to run before actions can count.
 */
#include "_Core/Scripts/Monetization/IAPTrigger/IAPTriggerController.h"

#include "_Core/Scripts/Definitions/IAPPackageAsset.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/PlayerData/UserData.h"

#include <algorithm>

namespace kessor {

namespace {

std::optional<int> PlayerValue(const IAPTriggerCondition& condition) {
    if (condition.scope == Scope::UserStat) return UserData::Stat(condition.contentId).AsInt();
    if (condition.scope != Scope::UserCurrency) return std::nullopt;
    const auto currency = UserCurrency::Get(condition.contentId);
    return currency ? std::optional(platform::Saturate<int>(currency->Value())) : std::nullopt;
}

std::vector<IAPPackageId> PackagesFor(const IAPTrigger& trigger) {
    if (!trigger.userTargeted || trigger.targetedContents.empty()) return trigger.nonTargetedPackageIds;
    const auto holds = [](const ComparableValueInt& test) {
        return test.Compare(UserData::Stat(test.contentId).AsInt());
    };
    // The first content whose tests all hold wins, and one without tests holds for everyone. If
    // none does, the empty result means no offer, and the trigger stays armed.
    for (const auto& content : trigger.targetedContents) {
        if (std::ranges::all_of(content->userStats, holds)) return content->contents;
    }
    return {};
}

} // namespace

bool IAPTriggerData::Activable() const {
    // With frequences 3 and sessionEvent 2, the third action arms the trigger, three more after
    // the offer arm it again, and after two offers it is done for this run.
    return progress >= Trigger.frequences && eventCount < Trigger.sessionEvent;
}

std::string IAPTriggerData::ToString() const {
    return Trigger.name;
}

void IAPTriggerListener::WhenEnabled() {
    IAPTriggerController::Ins()->RegisterListener(this);
}

void IAPTriggerListener::WhenDisabled() {
    if (const auto controller = IAPTriggerController::Existing()) controller->UnregisterListener(this);
}

void IAPTriggerController::Init() {
    for (const auto& trigger : IAPPackageAsset::Ins()->triggers) {
        // A deque keeps its elements in place while it grows at the end, so the pointers taken
        // here stay valid.
        IAPTriggerData& data = triggerDatas.emplace_back(IAPTriggerData{*trigger});
        for (const int actionId : trigger->actions) actionTriggerDatas[actionId].push_back(&data);
    }
}

void IAPTriggerController::OnUserAction(ActionData action, std::int64_t /*value*/) {
    for (IAPTriggerData* data : actionTriggerDatas.GetOr(action.id)) {
        data->progress = platform::SaturatingAdd(data->progress, 1);
        if (!data->Activable()) continue;
        auto& ready = activableTriggers[data->Trigger.locationId];
        if (std::ranges::count(ready, data) == 0) ready.push_back(data);
    }
}

void IAPTriggerController::OnEnterLocation(LocationId location) {
    // The loop works on a copy, because firing erases from the list and a listener may enter this
    // location again.
    for (IAPTriggerData* data : std::vector(activableTriggers[location.id])) {
        if (!data->Activable() || !data->Trigger.ConditionsHold(&PlayerValue)) continue;
        const auto packages = PackagesFor(data->Trigger);
        if (packages.empty()) continue;
        const IAPPackageId offer = packages[Random::Int(0, static_cast<int>(packages.size()))];

        // Used up first, since the offer's screen may itself enter this location.
        data->progress = 0;
        ++data->eventCount;
        std::erase(activableTriggers[location.id], data);
        for (const auto& listener : std::vector(listeners)) {
            if (listener) listener->OnIAPTrigger(offer);
        }
    }
}

void IAPTriggerController::RegisterListener(const Ref<IAPTriggerListener>& listener) {
    if (std::ranges::count(listeners, listener) == 0) listeners.push_back(listener);
}

} // namespace kessor
