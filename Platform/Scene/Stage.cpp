/*
 * Drives component hooks from lists and disposes of objects in steps. Enlist records a component,
 * RunFirstFrames starts it, and Run calls the frame hooks of started components only. Destruction
 * requests queue up until DestroyDoomed, which also frees the buried memory.
 */
#include "Platform/Scene/Stage.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"

namespace platform {
namespace {

AppStatic<Stage> stage;

} // namespace

Stage::Stage() {
    // The root has no parent to inherit from, so it is switched on directly; shelf_ is left
    // inactive, which keeps the templates below it asleep.
    root_.activeInHierarchy_ = true;
}

Stage::~Stage() {
    DestroyEverything();
}

Stage& Stage::Current() {
    return *stage;
}

// Disabling leaves the lists alone. An entry goes stale instead, and is dropped when its list is next run.
Component* Stage::Listed::IfCurrent() const {
    Component* target = component.Get();
    // The count catches a component that was disabled and enabled again, whose older entry would
    // otherwise run it twice.
    return target && target->live_ && target->timesEnabled_ == timesEnabled ? target : nullptr;
}

void Stage::Enlist(Component& component) {
    NoteStructureChange();
    const Listed entry{component, component.timesEnabled_};
    if (!component.started_) unstarted_.push_back(entry);
    for (int hook = 0; hook < Component::FrameHookCount; ++hook) {
        if (!component.unusedHooks_[hook]) listed_[hook].push_back(entry);
    }
}

void Stage::RunFirstFrames() {
    for (std::size_t i = 0; i < unstarted_.size(); ++i) { // grows as first frames enable others
        Component* component = unstarted_[i].IfCurrent();
        if (component && !std::exchange(component->started_, true))
            GuardedHook(*component, [component] { component->FirstFrame(); });
    }
    unstarted_.clear();
}

void Stage::Run(Component::FrameHook list, void (Component::*hook)()) {
    std::vector<Listed>& entries = listed_[list];
    // The count is fixed up front, so entries added by hooks wait for the next run; indexing
    // survives growth of the vector.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        Component* component = entries[i].IfCurrent();
        if (component && component->started_) GuardedHook(*component, [=] { (component->*hook)(); });
    }
    std::erase_if(entries, [list](const Listed& entry) {
        const Component* component = entry.IfCurrent();
        return !component || component->unusedHooks_[list];
    });
}

template <class Call>
void Stage::TellAll(Call call) {
    std::vector<Component*> components;
    root_.CollectComponents(components, Inactive::Skip);
    for (Component* component : components) {
        if (component->created_ && !component->destroyed_) GuardedHook(*component, [&] { call(*component); });
    }
}

void Stage::TellPaused(bool paused) {
    TellAll([paused](Component& component) { component.WhenPaused(paused); });
}

void Stage::TellFocused(bool focused) {
    TellAll([focused](Component& component) { component.WhenFocused(focused); });
}

void Stage::TellQuitting() {
    TellAll([](Component& component) { component.WhenQuitting(); });
}

void Stage::DestroyDoomed() {
    while (!doomedComponents_.empty() || !doomedObjects_.empty() || !buried_.empty()) {
        // Hooks may queue more while this batch runs, so each list is swapped out first and the
        // outer loop repeats until nothing is left.
        for (const auto& component : std::exchange(doomedComponents_, {})) {
            if (component) component->Object().DestroyComponent(*component);
        }
        for (const auto& object : std::exchange(doomedObjects_, {})) {
            if (object) object->DestroyNow();
        }
        // Comes last in the round, so that the memory outlives the hooks above.
        std::exchange(buried_, {});
    }
}

void Stage::DestroyEverything() {
    // DestroyNow serves both parents, because Destroy refuses templates. It detaches the object,
    // which is what brings the child count down to 0.
    for (SceneObject* parent : {&root_, &shelf_}) {
        // Newest first: a service is usually older than whatever unsubscribes from it.
        while (parent->ChildCount() > 0) parent->children_.back()->DestroyNow();
        DestroyDoomed();
    }
}

} // namespace platform
