/*
 * Hands out copies of named templates and reuses those that are switched off; m_pools grows when
 * none is free and is never cut back.
 */
#include "_Game/Scripts/GameObjectPool.h"

#include <algorithm>

int GameObjectPool::CountActivated() const {
    return static_cast<int>(std::ranges::count_if(m_pools, [](const auto& instance) { return instance->IsActive(); }));
}

void GameObjectPool::ClearAll() {
    for (const Ref<SceneObject>& instance : m_pools) instance->SetActive(false);
}

Ref<SceneObject> GameObjectPool::FindSample(std::string_view name) const {
    const auto found = std::ranges::find_if(m_samples, [&](const auto& sample) { return sample->Name() == name; });
    return found == m_samples.end() ? nullptr : *found;
}

SceneObject& GameObjectPool::Take(SceneObject& sample, const Ref<SceneObject>& parent) {
    // The name ties an instance to its template: only a free "PetObject_3(Clone)" can serve for
    // PetObject_3, so a renamed instance would not be found again.
    const std::string name = sample.Name() + "(Clone)";
    auto free =
        std::ranges::find_if(m_pools, [&](const auto& made) { return !made->IsActive() && made->Name() == name; });
    if (free == m_pools.end()) {
        // The iterator is taken anew from insert, since growth of the vector invalidates the old
        // one.
        free = m_pools.insert(free, platform::InstantiateInactive(sample, parent ? parent : m_defaultHolder));
        (*free)->SetName(name);
    } else if (parent) {
        (*free)->SetParent(parent);
    }
    SceneObject& instance = **free;
    instance.SetLocalScale(1);
    // Switched on last, when name, parent and scale are already set.
    instance.SetActive(true);
    return instance;
}

void GameObjectPool::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("m_samples", m_samples);
    fields("m_defaultHolder", m_defaultHolder);
}
