/*
 * Drives a component from creation to destruction through a few flags, running its hooks under
 * GuardedHook. CreateIfDue has to come before UpdateLiveness, since a component goes live only
 * once it is created. UpdateLiveness compares the wanted state with live_ and runs the enable or
 * disable hook only on a change, so SetEnabled and RunDestruction can call it without checking
 * first. Routines stay in routines_ until they are found finished or are stopped.
 */
#include "Platform/Scene/Component.h"

#include "Platform/Core/Fields.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Stage.h"

namespace platform {

Component::~Component() = default;

std::string ExplainInHook(Component& component, const NullReferenceError& error, std::string_view where) {
    const std::string field = error.reference ? Fields::NameOfField(component, error.reference) : "";
    const std::type_info& type = typeid(component);
    return fmt::format("{}, {} {} on {}", error.what(),
                       field.empty() ? fmt::format("in {} of", where) : "by the field " + field + " of",
                       Types::IsRegistered(type) ? Types::NameOf(type) : "a component", component.Object().Path());
}

RectTransform& Component::Rectangle() const {
    return Deref(object_->Rectangle().Get());
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // No object is there yet in a constructor; the flag is kept and counts when liveness is next
    // worked out.
    if (object_) UpdateLiveness();
}

void Component::RemoveFromObject() {
    Stage::Current().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed_ || !object_->IsActiveInHierarchy()) {
        Log::Warning("A routine was not started because \"{}\" is inactive", object_->Name());
        return {};
    }
    std::erase_if(routines_, [](const auto& run) { return !run->IsRunning(); });
    const auto run = routines_.emplace_back(std::make_shared<RoutineRun>(
        std::move(routine), [self = Ref<Component>(this)](const NullReferenceError& error) {
            return self ? ExplainInHook(*self, error, "a routine") : std::string(error.what());
        }));
    // The run is in the list before its first step, so a StopAllRoutines called from that step
    // reaches it.
    run->Start();
    return RoutineHandle(run);
}

void Component::StopAllRoutines() {
    for (const auto& run : std::exchange(routines_, {})) run->Stop();
}

void Component::Describe(Fields& fields) {
    fields("enabled", enabled_);
    fields.Operation("SetEnabled", this, &Component::SetEnabled);
}

void Component::CreateIfDue() {
    if (created_ || destroyed_ || !object_->IsActiveInHierarchy()) return;
    created_ = true;
    GuardedHook(*this, [this] { WhenCreated(); });
}

void Component::UpdateLiveness() {
    const bool live = created_ && enabled_ && !destroyed_ && object_->IsActiveInHierarchy();
    if (live == live_) return;
    // Set before the hook runs: a WhenEnabled that calls SetEnabled(false) finds live_ true and
    // gets its WhenDisabled at once.
    live_ = live;
    if (live) {
        ++timesEnabled_;
        Stage::Current().Enlist(*this);
        GuardedHook(*this, [this] { WhenEnabled(); });
    } else {
        GuardedHook(*this, [this] { WhenDisabled(); });
    }
}

void Component::RunDestruction() {
    if (destroyed_) return;
    // Set first, as it makes the component count as not live: UpdateLiveness then runs
    // WhenDisabled ahead of WhenDestroyed.
    destroyed_ = true;
    UpdateLiveness();
    StopAllRoutines();
    if (created_) GuardedHook(*this, [this] { WhenDestroyed(); });
}

} // namespace platform
