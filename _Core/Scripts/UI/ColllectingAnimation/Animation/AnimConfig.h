#pragma once

#include "Platform/Animation/Ease.h"
#include "_Core/Scripts/Engine.h"
#include "_Core/Scripts/Foundation/Range.h"

namespace platform {
class Sprite;
}

namespace kessor {

/// The shape of a collect animation: it spawns small icons at its own place, moves them in its own way, and flies each
/// to a target. It serves one collect at a time; units of an earlier one count towards the latest, so `percent` can
/// pass 1.
class AnimConfig : public Component {
public:
    using AnimDoneEvent = Event<int, float>;

    int maxUnit = 10;
    /// Draws the shape's points once instead of for every collect.
    bool cachePoint = false;
    Ref<SceneObject> target;
    bool bumpTarget = false;
    float bumpDuration = 0.2f;
    Vec3 bumpValue{0.2f};
    platform::Ease bumpEase = platform::Ease::OutBounce;

    /// What the units look like: copies of the template, or without one images of the icon.
    Ref<SceneObject> Prefab;
    std::shared_ptr<platform::Sprite> Icon;

    /// For each unit that arrives: how many have, and their share of `MaxUnit`.
    AnimDoneEvent onAnimDone;

    /// The number of units of the latest collect.
    int MaxUnit() const { return units_; }

    /// An override calls this first, and then brings each of `MaxUnit` units to FlyToTarget exactly once.
    virtual void Collect(std::int64_t amount);

    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;
    virtual void GeneratePoints() = 0;
    virtual void FlyToTarget(const Ref<SceneObject>& unit, float duration);

    /// A pooled unit at this object's place. Deactivating it gives it back.
    Ref<SceneObject> CreateUnit();

    int count = 0;
    /// Offsets from this object.
    std::vector<Vec3> Points;
    Vec3 targetScale{0};

private:
    Ref<SceneObject> CreateImageUnit();
    void Bump();

    Ref<SceneObject> imagePrefab;
    int units_ = 0;
    bool prepared_ = false;
};

/// Bursts the units onto a ring.
class AnimExploseConfig : public AnimConfig {
public:
    float radius = 100;
    Range scale{0.5f, 0.7f};
    Range exploseDuration{0.5f, 1};
    Range flyDuration{0.3f, 0.6f};
    platform::Ease exploseEase = platform::Ease::OutCubic;

    void Collect(std::int64_t amount) override;
    void Describe(Fields& fields) override;

protected:
    void GeneratePoints() override;
    /// Sees each unit before it starts to move.
    virtual void PrepareUnit(SceneObject& /*unit*/) {}
};

/// Drops the units to either side with a bounce.
class AnimDropConfig final : public AnimConfig {
public:
    /// Handed to the drop's ease, which makes no use of it.
    float overshoot = 200;
    float dropY = 100;
    float paddingX = 50;
    float expandX = 200;
    Range scale{0.7f, 1};
    Range dropDuration{0.5f, 1};
    Range flyDuration{0.5f, 1};

    void Collect(std::int64_t amount) override;
    void Describe(Fields& fields) override;

private:
    void FirstFrame() override;
    void GeneratePoints() override {}

    Range expand;
};

} // namespace kessor
