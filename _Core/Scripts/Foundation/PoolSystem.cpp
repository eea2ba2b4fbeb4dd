/*
 * Lends out copies of template objects and takes them back for reuse, with one pool per template,
 * found by object id. Each loan records which template the copy came from, so a copy can later be
 * returned without naming it. Requests by key first turn the key into a template through a shared
 * cache, then follow the same path.
 */
#include "_Core/Scripts/Foundation/PoolSystem.h"

#include "_Core/Scripts/Foundation/ArrayExt.h"

namespace kessor {
namespace {

constexpr Vec3 s_initPosition{0};

AppStatic<OrderedMap<std::string, Ref<SceneObject>>> cachedObjects;

bool IsGone(const Ref<SceneObject>& copy) {
    return !copy || copy->IsDoomed();
}

void DestroyAll(std::vector<Ref<SceneObject>>& copies) {
    // The list is emptied before anything is destroyed, so the loop walks its own vector even if a
    // destruction leads back to this pool.
    for (const auto& copy : std::exchange(copies, {})) {
        if (copy) copy->Destroy();
    }
}

} // namespace

/// The copies of one template. Each is either free or handed out.
class Pool {
public:
    explicit Pool(const Ref<SceneObject>& template_) : source(template_) {}
    virtual ~Pool() = default;

    /// When no copy is free, first takes back those that their users have deactivated.
    bool HasFreeObject() {
        std::erase_if(freeObjects, IsGone);
        if (!freeObjects.empty()) return true;
        std::erase_if(requiredObjects, IsGone);
        // Walks a snapshot, because ReturnObject erases from requiredObjects.
        for (const auto& copy : std::vector(requiredObjects)) {
            if (copy && !copy->IsActive()) ReturnObject(copy);
        }
        return !freeObjects.empty();
    }

    void AddNewObject() {
        // Uses the container, so PoolSystem::RequireObject sets that first. The copy stays
        // inactive until it is lent.
        const Ref<SceneObject> copy = platform::InstantiateInactive(source, container);
        copy->SetPosition(s_initPosition);
        copy->SetAngles(Vec3(0));
        freeObjects.push_back(copy);
    }

    // Needs at least one free copy. HasFreeObject must come just before, as it also drops copies
    // that are gone.
    Ref<SceneObject> RequireObject() {
        const Ref<SceneObject> copy = ListExt::Shift(freeObjects);
        copy->SetActive(true);
        requiredObjects.push_back(copy);
        return copy;
    }

    void ReturnObject(const Ref<SceneObject>& copy) {
        copy->SetActive(false);
        // Must run before the lists change, since RectPool looks the copy up in them.
        ReturnToContainer(copy);
        std::erase(requiredObjects, copy);
        // A copy returned twice is listed once; otherwise two users could get the same one.
        if (!ArrayExt::Contains(freeObjects, copy)) freeObjects.push_back(copy);
    }

    std::vector<Ref<SceneObject>> freeObjects;
    std::vector<Ref<SceneObject>> requiredObjects;
    Ref<SceneObject> container;
    Ref<SceneObject> source;

protected:
    virtual void ReturnToContainer(const Ref<SceneObject>& copy) {
        copy->SetParent(container, platform::Keep::WorldPlacement);
        copy->SetLocalPosition(Vec3(0));
    }
};

namespace {

/// A pool of interface elements, which stay where they are in the world when they come back.
class RectPool final : public Pool {
public:
    using Pool::Pool;

protected:
    void ReturnToContainer(const Ref<SceneObject>& copy) override {
        if (ArrayExt::Contains(requiredObjects, copy) || ArrayExt::Contains(freeObjects, copy)) {
            copy->SetParent(container, platform::Keep::WorldPlacement);
        }
    }
};

} // namespace

PoolSystem::PoolSystem() = default;
PoolSystem::~PoolSystem() = default;

Ref<SceneObject> PoolSystem::RequireObject(const Ref<SceneObject>& template_, int preloadCount) {
    PoolSystem& system = *Ins();
    std::shared_ptr<Pool>& slot = system.pools[template_->ObjectId()];
    if (!slot)
        slot = template_->Rectangle() ? std::make_shared<RectPool>(template_) : std::make_shared<Pool>(template_);

    // A shared pointer of its own keeps the pool alive even if its map entry is removed before
    // this method ends.
    const std::shared_ptr<Pool> pool = slot;
    if (!pool->HasFreeObject()) {
        pool->container = system.ContainerFor(*template_);
        pool->container->SetPosition(s_initPosition);
        // The count is a batch size, used whenever the pool runs dry and not just at first. With
        // 5, the first request makes five copies and lends one; a sixth, with none returned or
        // deactivated, makes five more.
        for (int i = 0; i < preloadCount; ++i) pool->AddNewObject();
    }
    const Ref<SceneObject> copy = pool->RequireObject();
    system.templateObjectMaps[copy->ObjectId()] = template_->ObjectId();
    return copy;
}

void PoolSystem::SetObject(std::string_view key, const Ref<SceneObject>& template_) {
    (*cachedObjects)[key] = template_;
}

Ref<SceneObject> PoolSystem::RequireObject(std::string_view key) {
    // Read before the call, which stores the key even when loading fails. The error is therefore
    // logged on the first failure, and later requests for that key return null quietly.
    const bool known = cachedObjects->Contains(key);
    const Ref<SceneObject> copy = RequireObjectFromResources(key);
    if (!copy && !known) Log::Error("Call SetObject first to make pool for key '{}'", key);
    return copy;
}

Ref<SceneObject> PoolSystem::RequireObjectFromResources(std::string_view path) {
    if (!cachedObjects->Contains(path)) {
        const Ref<SceneObject> loaded = platform::LoadTemplate(path);
        // A failed load is cached as null too, so it is not tried again until SetObject replaces
        // the entry.
        SetObject(path, loaded);
        if (!loaded) Log::Error(R"(DefaultPool failed to load "{}" . Make sure it's in a "Resources" folder.)", path);
    }
    const Ref<SceneObject> template_ = cachedObjects->At(path);
    return template_ ? RequireObject(template_) : nullptr;
}

void PoolSystem::ReturnObject(const Ref<SceneObject>& instance) {
    const Ref<PoolSystem> system = Ins();
    if (!system) return;
    // Extracting forgets the loan, so a second return of the same copy ends in the warning below.
    const auto entry = system->templateObjectMaps.extract(instance->ObjectId());
    if (entry.empty()) return Log::Warning("PoolSystem: {} is missing from the template map", instance->Name());
    ReturnToPool(entry.mapped(), instance);
}

void PoolSystem::ReturnObject(const Ref<SceneObject>& template_, const Ref<SceneObject>& instance) {
    if (Ins()) ReturnToPool(template_->ObjectId(), instance);
}

void PoolSystem::ReleasePool(const Ref<SceneObject>& template_) {
    const Ref<PoolSystem> system = Ins();
    if (!system) return;
    // The extracted node owns the pool while both lists are destroyed, including copies still in
    // use. A later request for the template starts a new pool.
    if (const auto entry = system->pools.extract(template_->ObjectId())) {
        DestroyAll(entry.mapped()->freeObjects);
        DestroyAll(entry.mapped()->requiredObjects);
    }
}

void PoolSystem::Cleanup() {
    for (const auto& [templateId, pool] : std::map(Ins()->pools)) {
        // HasFreeObject first reclaims deactivated copies if none are free. Copies still lent out
        // survive, and so does the pool.
        if (pool->HasFreeObject()) DestroyAll(pool->freeObjects);
    }
}

void PoolSystem::ReturnToPool(ObjectId templateId, const Ref<SceneObject>& instance) {
    const auto& pools = Ins()->pools;
    const auto entry = pools.find(templateId);
    if (entry == pools.end()) return Log::Info("Object with Id: {} does not have pool", templateId);
    std::shared_ptr(entry->second)->ReturnObject(instance);
}

Ref<SceneObject> PoolSystem::ContainerFor(const SceneObject& template_) {
    Ref<SceneObject>& container = containers[template_.ObjectId()];
    // Made on first use, and again if the old container is gone. A template named "Coin" gets a
    // container named "Coins".
    if (IsGone(container)) container = SceneObject::Create(template_.Name() + "s", Object());
    return container;
}

} // namespace kessor
