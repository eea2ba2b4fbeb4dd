#pragma once

#include "Platform/Scene/SceneObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

/// Owns every scene object and runs their hooks for the frame loop. This is the engine's side of the scene; game code
/// uses Scene.h.
class Stage {
public:
    Stage();
    ~Stage();

    static Stage& Current();

    /// The hidden parent of the top-level objects.
    SceneObject& Root() { return root_; }
    /// The hidden, inactive parent of the loaded templates.
    SceneObject& Shelf() { return shelf_; }

    /// Changes whenever the set or the order of the active objects or their components may have, so that whoever
    /// keeps a flattened view of the hierarchy knows when to walk it again.
    std::uint64_t StructureVersion() const { return structureVersion_; }
    void NoteStructureChange() { ++structureVersion_; }

    void RunFirstFrames();
    void RunFixedStep() { Run(Component::Fixed, &Component::FixedStep); }
    void RunEveryFrame() { Run(Component::Every, &Component::EveryFrame); }
    void RunLateFrame() { Run(Component::Late, &Component::LateFrame); }
    void TellPaused(bool paused);
    void TellFocused(bool focused);
    void TellQuitting();

    /// Destroys what asked for it during the frame, and releases the memory of everything destroyed.
    void DestroyDoomed();
    /// Destroys every object, the templates last.
    void DestroyEverything();

private:
    friend class Component;
    friend class SceneObject;

    struct Listed {
        Ref<Component> component;
        std::uint32_t timesEnabled;

        Component* IfCurrent() const;
    };

    void Enlist(Component& component);
    void Run(Component::FrameHook list, void (Component::*hook)());
    template <class Call>
    void TellAll(Call call);

    void DestroyLater(SceneObject& object) { doomedObjects_.emplace_back(object); }
    void DestroyLater(Component& component) { doomedComponents_.emplace_back(component); }
    void Bury(std::unique_ptr<Tracked> remains) { buried_.push_back(std::move(remains)); }

    SceneObject root_{"(root)"};
    SceneObject shelf_{"(templates)"};
    std::vector<Listed> unstarted_;
    std::vector<Listed> listed_[Component::FrameHookCount];
    std::vector<Ref<SceneObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::unique_ptr<Tracked>> buried_;
    std::uint64_t structureVersion_ = 1;
};

} // namespace platform
