#pragma once

#include "_Core/Scripts/Foundation/SingletonMono.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace kessor {

class Pool;

/// Recycles copies of object templates. A caller gets an active copy, still under the pool's container, and either
/// returns it or just deactivates it: a pool takes deactivated copies back when it next runs out.
class PoolSystem final : public SingletonMono<PoolSystem> {
public:
    /// How many copies a pool makes when it runs out.
    static constexpr int sizePreload = 5;

    PoolSystem();
    ~PoolSystem() override;

    static Ref<SceneObject> RequireObject(const Ref<SceneObject>& template_, int preloadCount = sizePreload);

    /// The copy's first component that is a T.
    template <class T>
    static Ref<T> RequireObject(const Ref<SceneObject>& template_, int preloadCount = sizePreload) {
        return RequireObject(template_, preloadCount)->Get<T>();
    }
    template <std::derived_from<Component> T>
    static Ref<T> RequireObject(const Ref<T>& component) {
        return RequireObject(Ref(component->Object()))->template Get<T>();
    }

    static void SetObject(std::string_view key, const Ref<SceneObject>& template_);
    /// A copy of the template set under the key, or else of the resource at that path; empty if there is neither.
    static Ref<SceneObject> RequireObject(std::string_view key);
    /// A path that fails to load is logged once and not tried again.
    static Ref<SceneObject> RequireObjectFromResources(std::string_view path);

    static void ReturnObject(const Ref<SceneObject>& instance);
    static void ReturnObject(const Ref<Component>& component) { ReturnObject(Ref(component->Object())); }
    static void ReturnObject(const Ref<SceneObject>& template_, const Ref<SceneObject>& instance);

    /// Destroys every copy of the template, also those in use.
    static void ReleasePool(const Ref<SceneObject>& template_);
    static void ReleasePool(const Ref<Component>& component) { ReleasePool(Ref(component->Object())); }
    /// Destroys the free copies of every pool.
    static void Cleanup();

private:
    using ObjectId = std::uint64_t;

    static void ReturnToPool(ObjectId templateId, const Ref<SceneObject>& instance);
    Ref<SceneObject> ContainerFor(const SceneObject& template_);

    // Shared, because the hooks of a copy may release the pool that is waking it.
    std::map<ObjectId, std::shared_ptr<Pool>> pools;
    std::map<ObjectId, Ref<SceneObject>> containers;
    /// The template of each copy that was handed out.
    std::map<ObjectId, ObjectId> templateObjectMaps;
};

} // namespace kessor
