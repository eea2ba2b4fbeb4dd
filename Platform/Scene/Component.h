#pragma once

#include "Platform/Core/Log.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Routine.h"
#include "Platform/Core/Types.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class RectTransform;
class SceneObject;

/// One piece of behaviour or appearance on a scene object. A subclass lists its authored fields in `Describe`, is
/// entered in the type registry, and overrides the hooks that it needs. Its constructor only sets fields: the object
/// is not there yet, and the components of a template never wake at all.
///
/// When a subtree becomes active, all of its components are created and then all are enabled, parents first, inside
/// the call that activated it. An error that escapes a hook is logged.
class Component : public Tracked, public Describable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    SceneObject& Object() const { return *object_; }
    /// The object's layout rectangle. Raises NullReferenceError when it has none.
    RectTransform& Rectangle() const;

    /// The component's own switch, whatever the state of its object.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy: true from WhenEnabled until WhenDisabled.
    bool IsLive() const { return live_; }

    /// Removes this component, not its object, at the end of the frame.
    void RemoveFromObject();

    /// Runs the routine's first step at once. It ends when the object is deactivated or the component destroyed, but
    /// not when the component is merely disabled. On an inactive object nothing starts, and a warning is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Lists "enabled" and the operation "SetEnabled".
    void Describe(Fields& fields) override;

protected:
    /// Once, when the object is first active in the hierarchy, even if the component is disabled.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, before the first per-frame hook.
    virtual void FirstFrame() {}
    virtual void WhenDisabled() {}
    /// Only if WhenCreated has run. References to the component and its object still hold.
    virtual void WhenDestroyed() {}

    // These three reach every component on an active object.
    virtual void WhenPaused(bool /*paused*/) {}
    virtual void WhenFocused(bool /*focused*/) {}
    virtual void WhenQuitting() {}

    // These three reach live components only.
    /// The size or pivot of the object's rectangle changed.
    virtual void WhenRectChanged() {}
    /// The object or one of its ancestors moved to another parent.
    virtual void WhenParentChanged() {}
    /// A child was added, removed, reordered, activated or deactivated.
    virtual void WhenChildrenChanged() {}

private:
    friend class ObjectBuilder;
    friend class RectTransform;
    friend class SceneObject;
    friend class Stage;

    enum FrameHook : std::uint8_t { Fixed, Every, Late, FrameHookCount };

    // Override these freely. They are private because the defaults take the component off the hook's list, so that a
    // frame pays only for those that use it; an override must not call them.
    virtual void FixedStep() { unusedHooks_[Fixed] = true; }
    virtual void EveryFrame() { unusedHooks_[Every] = true; }
    virtual void LateFrame() { unusedHooks_[Late] = true; }

    void CreateIfDue();
    void UpdateLiveness();
    void RunDestruction();

    SceneObject* object_ = nullptr;
    std::vector<std::shared_ptr<RoutineRun>> routines_;
    std::uint32_t timesEnabled_ = 0;
    bool unusedHooks_[FrameHookCount] = {};
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

/// The message of a reference that failed in a hook of the component, or in what else of its own is named by `where`:
/// with the component, its object, and the field that holds the reference, when it is one of the component's own.
std::string ExplainInHook(Component& component, const NullReferenceError& error, std::string_view where = "a hook");

/// Runs one of a component's hooks for the frame loop, as Guarded does, saying where a reference failed. A hook may
/// fail in every frame, so its failures are written as Log::HookFailure writes them.
template <class Callable>
void GuardedHook(Component& component, Callable&& callable) noexcept {
    try {
        std::forward<Callable>(callable)();
    } catch (const NullReferenceError& error) {
        try {
            Log::HookFailure(std::make_exception_ptr(NullReferenceError(ExplainInHook(component, error))));
        } catch (...) {
            Log::HookFailure(std::current_exception());
        }
    } catch (...) {
        Log::HookFailure(std::current_exception());
    }
}

} // namespace platform
