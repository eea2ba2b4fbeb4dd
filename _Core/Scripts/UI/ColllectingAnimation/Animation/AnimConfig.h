#pragma once

#include "Platform/Animation/Ease.h"
#include "_Core/Scripts/Engine.h"
#include "_Core/Scripts/Foundation/Range.h"

namespace platform {
class Sprite;
}

namespace kessor {

/// The shape of a collect animation: it spawns small icons at its own place, moves them in its own way, and flies each
/// to a target. Collects may overlap: each counts its own units, so that every one of them reaches a share of 1 once,
/// with its last unit.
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

    /// For each unit that arrives: how many of its collect have, and their share of that collect's units.
    AnimDoneEvent onAnimDone;

    /// The number of units of the latest collect.
    int MaxUnit() const { return units_; }
    /// Numbers each collect: the latest one, and, while `onAnimDone` is raised, the one whose unit arrives.
    int LatestCollect() const { return latest_; }
    int ArrivingCollect() const { return arriving_; }

    /// An override calls this first, and then brings each of `MaxUnit` units to FlyToTarget exactly once.
    virtual void Collect(std::int64_t amount);

    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;
    virtual void GeneratePoints() = 0;
    virtual void FlyToTarget(const Ref<SceneObject>& unit, float duration);

    /// A pooled unit at this object's place. Deactivating it gives it back.
    Ref<SceneObject> CreateUnit();

    /// Units arrived since the latest collect began, whichever collect they belong to.
    int count = 0;
    /// Offsets from this object.
    std::vector<Vec3> Points;
    Vec3 targetScale{0};

private:
    struct Flight {
        int collect = 0;
        int units = 0;
        int arrived = 0;
    };

    Ref<SceneObject> CreateImageUnit();
    void Bump();
    /// The collect that made the unit; the latest for a unit that CreateUnit did not make.
    int TakeCollectOf(const Ref<SceneObject>& unit);

    Ref<SceneObject> imagePrefab;
    int units_ = 0;
    bool prepared_ = false;
    int latest_ = 0;
    int arriving_ = 0;
    /// Collects with units still on their way, and which collect each unit on its way belongs to.
    std::vector<Flight> flights_;
    std::vector<std::pair<Ref<SceneObject>, int>> unitCollects_;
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
