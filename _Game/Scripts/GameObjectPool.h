#pragma once

#include "_Core/Scripts/Engine.h"

/// Recycles the objects of the field. An instance is free exactly while its own active flag is off, so deactivating
/// it is all that it takes to give it back.
class GameObjectPool : public Component {
public:
    /// An active instance at scale 1, under `pr` if one is given. A reused one is otherwise as it was left.
    template <class T>
    Ref<T> New(const Ref<SceneObject>& sampleGO, const Ref<SceneObject>& pr) {
        return sampleGO ? Take(*sampleGO, pr).Get<T>() : nullptr;
    }
    /// Empty when no sample has that name.
    template <class T>
    Ref<T> New(std::string_view objectName, const Ref<SceneObject>& pr = {}) {
        return New<T>(FindSample(objectName), pr);
    }
    /// From the sample that is named after the class.
    template <class T>
    Ref<T> New(const Ref<SceneObject>& pr = {}) {
        return New<T>(platform::Types::NameOf(typeid(T)), pr);
    }

    /// The instances in use, in the order in which they were made.
    template <class T>
    std::vector<Ref<T>> QueryActivated() const {
        std::vector<Ref<T>> found;
        for (const Ref<SceneObject>& instance : m_pools) {
            if (instance->IsActive()) found.push_back(instance->Get<T>());
        }
        return found;
    }
    int CountActivated() const;
    void ClearAll();

    void Describe(Fields& fields) override;
    /// The templates that it copies, as authored.
    const std::vector<Ref<SceneObject>>& Samples() const { return m_samples; }

private:
    Ref<SceneObject> FindSample(std::string_view name) const;
    SceneObject& Take(SceneObject& sample, const Ref<SceneObject>& parent);

    std::vector<Ref<SceneObject>> m_samples;
    Ref<SceneObject> m_defaultHolder;
    std::vector<Ref<SceneObject>> m_pools;
};
