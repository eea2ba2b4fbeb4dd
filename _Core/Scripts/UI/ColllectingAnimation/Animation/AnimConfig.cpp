/*
 * Spawns pooled units for a gain, moves them in a shape and flies them to a target, reporting each
 * arrival. A subclass's Collect first calls the base, which fixes the number of units and opens a
 * new collect, then creates the units and chains FlyToTarget to the end of their first move.
 * `unitCollects_` links each unit to its collect and `flights_` counts that collect's arrivals, so
 * overlapping collects keep separate shares.
 */
#include "_Core/Scripts/UI/ColllectingAnimation/Animation/AnimConfig.h"

#include "Platform/Animation/Tween.h"
#include "Platform/Canvas/Image.h"
#include "_Core/Scripts/Foundation/PoolSystem.h"

#include <algorithm>
#include <numbers>

namespace kessor {

namespace Tweens = platform::Tweens;

void AnimConfig::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("maxUnit", maxUnit);
    fields("cachePoint", cachePoint);
    fields.Required("target", target);
    fields("bumpTarget", bumpTarget);
    fields("bumpDuration", bumpDuration);
    fields("bumpValue", bumpValue);
    fields("bumpEase", bumpEase);
}

// Runs its body once, whether the engine or an early Collect calls it first. The target's scale is
// taken here, before any bump can have changed it.
void AnimConfig::FirstFrame() {
    if (std::exchange(prepared_, true)) return;
    if (cachePoint) GeneratePoints();
    targetScale = target->LocalScale();
}

void AnimConfig::Collect(std::int64_t amount) {
    // A handler plays what is waiting as soon as it is enabled, and its screen may be hidden again before any frame.
    if (!prepared_) FirstFrame();
    if (!cachePoint || Points.empty()) GeneratePoints();
    count = 0;
    // With `maxUnit` 10, an amount of 250 gives 10 units and an amount of 3 gives 3. Zero or a
    // negative amount gives none, and then no flight is recorded.
    units_ = static_cast<int>(platform::Clamp<std::int64_t>(amount, 0, maxUnit));
    ++latest_;
    // A unit that was destroyed on its way never arrives.
    std::erase_if(unitCollects_, [](const auto& entry) { return !entry.first; });
    // Drops collects that have no unit left on its way, which could never complete.
    std::erase_if(flights_, [this](const Flight& flight) {
        return std::ranges::none_of(unitCollects_, [&](const auto& entry) { return entry.second == flight.collect; });
    });
    // Added only after the sweep above, which would drop it again, as it has no units yet.
    if (units_ > 0) flights_.push_back({.collect = latest_, .units = units_});
}

Ref<SceneObject> AnimConfig::CreateUnit() {
    const Ref<SceneObject> unit = Prefab ? PoolSystem::RequireObject(Prefab) : CreateImageUnit();
    unit->SetParent(Object());
    unit->SetLocalPosition(Vec3(0));
    // Ties the unit to the latest collect, so units must be created after the base Collect has
    // raised `latest_`.
    unitCollects_.emplace_back(unit, latest_);
    return unit;
}

// Removes the entry as well, so that a pooled unit used again is not found under its old collect.
int AnimConfig::TakeCollectOf(const Ref<SceneObject>& unit) {
    const auto entry = std::ranges::find(unitCollects_, unit, &std::pair<Ref<SceneObject>, int>::first);
    if (entry == unitCollects_.end()) return latest_;
    const int collect = entry->second;
    unitCollects_.erase(entry);
    return collect;
}

Ref<SceneObject> AnimConfig::CreateImageUnit() {
    // The template is built once and stays inactive; the pool supplies the units from it.
    if (!imagePrefab) {
        imagePrefab = SceneObject::Create("Unit", Object());
        imagePrefab->SetActive(false);
        imagePrefab->Add<RectTransform>();
        const auto image = imagePrefab->Add<platform::Image>();
        image->SetPreserveAspect(true);
        image->SetTouchTarget(false);
    }
    const auto image = PoolSystem::RequireObject<platform::Image>(imagePrefab);
    // Set on every unit, since a reused one may still carry the icon of an earlier collect. The
    // native size depends on the sprite and so comes second.
    image->SetSprite(Icon);
    image->SetNativeSize();
    return image->Object();
}

void AnimConfig::FlyToTarget(const Ref<SceneObject>& unit, float duration) {
    // The target's position is read once, as this leg starts; a target that moves later is not
    // followed.
    Tweens::Move(unit, target->Position(), duration).SetEase(platform::Ease::InSine).OnComplete(this, [this, unit] {
        ++count;
        unit->SetActive(false);
        const int collect = TakeCollectOf(unit);
        const auto flight = std::ranges::find(flights_, collect, &Flight::collect);
        int arrived = count;
        float share = 1;
        // If a collect of 5 units overlaps one of 2, the first arrival of the second reports 1 and
        // 0.5, however many of the other five have landed. Without a flight record, the plain
        // count and a share of 1 are reported.
        if (flight != flights_.end()) {
            arrived = ++flight->arrived;
            share = static_cast<float>(arrived) / static_cast<float>(flight->units);
            if (arrived >= flight->units) flights_.erase(flight);
        }
        // Set before the event, so that listeners can ask which collect the unit belongs to. The
        // flight is no longer used by now, because a listener that starts another collect changes
        // `flights_`.
        arriving_ = collect;
        onAnimDone.Raise(arrived, share);
        if (bumpTarget) Bump();
    });
}

void AnimConfig::Bump() {
    // Arrivals can come faster than a bump lasts. Ending the running one and restoring the
    // recorded scale keeps bumps from adding up: a scale of 1 with a bump of 0.2 aims at 1.2 each
    // time.
    Tweens::KillAll(target);
    target->SetLocalScale(targetScale);
    Tweens::Scale(target, targetScale + bumpValue, bumpDuration).SetEase(bumpEase).OnComplete(this, [this] {
        Tweens::Scale(target, targetScale, bumpDuration).SetEase(bumpEase);
    });
}

void AnimExploseConfig::Describe(Fields& fields) {
    AnimConfig::Describe(fields);
    fields("radius", radius);
    fields("scale", scale);
    fields("exploseDuration", exploseDuration);
    fields("flyDuration", flyDuration);
    fields("exploseEase", exploseEase);
}

void AnimExploseConfig::GeneratePoints() {
    Points.clear();
    for (int i = 0; i < maxUnit; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * Random::Float(0, 1);
        // The root spreads the points evenly over the ring.
        const float distance = radius * std::sqrt(Random::Float(0.5f, 1));
        Points.emplace_back(distance * std::cos(angle), distance * std::sin(angle), 0);
    }
}

void AnimExploseConfig::Collect(std::int64_t amount) {
    AnimConfig::Collect(amount);
    for (int i = 0; i < MaxUnit(); ++i) {
        const float duration = exploseDuration.Random();
        const Ref<SceneObject> unit = CreateUnit();
        PrepareUnit(*unit);
        unit->SetLocalScale(scale.Random());
        // The index wraps because cached points may be fewer than the units once `maxUnit` has
        // been raised: with 10 points, unit 12 takes point 2.
        Tweens::Move(unit, Object().Position() + Points[i % Points.size()], duration)
            .SetEase(exploseEase)
            .OnComplete(this, [this, unit] { FlyToTarget(unit, flyDuration.Random()); });
    }
}

void AnimDropConfig::Describe(Fields& fields) {
    AnimConfig::Describe(fields);
    fields("overshoot", overshoot);
    fields("dropY", dropY);
    fields("paddingX", paddingX);
    fields("expandX", expandX);
    fields("scale", scale);
    fields("dropDuration", dropDuration);
    fields("flyDuration", flyDuration);
}

// The base Collect reaches this override too, so `expand` is ready even when a collect comes
// before the first frame.
void AnimDropConfig::FirstFrame() {
    AnimConfig::FirstFrame();
    expand = {-expandX, expandX};
}

void AnimDropConfig::Collect(std::int64_t amount) {
    AnimConfig::Collect(amount);
    const Vec3 origin = Object().Position();
    for (int i = 0; i < MaxUnit(); ++i) {
        const float duration = dropDuration.Random();
        const float sideways = expand.Random();
        const Ref<SceneObject> unit = CreateUnit();
        unit->SetLocalScale(scale.Random());
        // The padding keeps the middle clear. With a padding of 50, a draw of 120 lands 170 to the
        // right and one of -30 lands 80 to the left; exactly 0 stays in the middle.
        Tweens::MoveX(unit, origin.x + sideways + (sideways == 0 ? 0 : std::copysign(1.0f, sideways) * paddingX),
                      duration);
        // Only the vertical tween carries the continuation, so each unit starts its flight once
        // although two tweens move it.
        Tweens::MoveY(unit, origin.y - dropY, duration)
            .SetEase(platform::Ease::OutBounce, overshoot)
            .OnComplete(this, [this, unit] { FlyToTarget(unit, flyDuration.Random()); });
    }
}

} // namespace kessor
