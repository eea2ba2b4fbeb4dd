#pragma once

#include "_Core/Scripts/Engine.h"

#include <limits>
#include <optional>
#include <vector>

namespace kessor {

/// Marks a control point of a spline.
class Point final : public Component {
public:
    // For editing tools.
    bool GizmoShowNodes = true;
    Color color;
    Color radiusColor{0, 1, 1, 1};

    bool useNoise = false;
    float noiseRadius = 0;
    bool noiseX = false;
    bool noiseY = false;
    bool noiseZ = false;

    /// With noise, each call draws anew.
    Vec3 GetPosition() const;
    float Distance(const Point& other) const;

    void Describe(Fields& fields) override;
};

/// A smooth path through the Points on and below its object. Segment n runs from point n to the next.
class CatmullRomSpline final : public Component {
public:
    /// Stands for a place that the path does not have.
    static constexpr Vec3 noPosition{std::numeric_limits<float>::infinity()};

    bool isLooping = true;
    /// The share of a segment between two samples.
    float resolution = 0.2f;

    /// Collected on first use; points added later are not seen.
    const std::vector<Ref<SceneObject>>& ControlPoints();
    /// Samples to a segment.
    int MaxStep() const;
    /// -1 after the last point of an open path.
    int GetNextIdx(int idx);
    /// Wraps a position up to two places beyond either end.
    int ClampListPos(int pos);
    /// An open path has no curve on its first segment and its last two.
    Vec3 GetPosition(int pos, float t);
    static Vec3 GetCatmullRomPosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

    /// For editing tools: the corners of a line along the path. Empty with fewer than four points.
    std::vector<Vec3> Outline();

    void Describe(Fields& fields) override;

private:
    int Count() { return static_cast<int>(ControlPoints().size()); }
    Vec3 PointAt(int pos);

    std::optional<std::vector<Ref<SceneObject>>> _controlPoints;
};

enum class UpdateType { Normal, Late, Fixed, Manual };
ENUM_NAMES(UpdateType, Normal, Late, Fixed, Manual)

/// Moves its object along a spline, easing from each sample to the next.
class CatmullRomSplineController final : public Component {
public:
    float speed = 10;
    float smoothTime = 1;
    Ref<CatmullRomSpline> catmullRomSpline;
    UpdateType updateType = UpdateType::Normal;

    void SetCatmullRomSpline(const Ref<CatmullRomSpline>& spline);
    /// Heads for the next sample.
    void UpdateTarget();
    void UpdatePosition();
    Vec3 Target() const { return target; }

    void Describe(Fields& fields) override;

private:
    void WhenCreated() override;
    void EveryFrame() override { MoveIn(UpdateType::Normal); }
    void LateFrame() override { MoveIn(UpdateType::Late); }
    void FixedStep() override { MoveIn(UpdateType::Fixed); }
    void MoveIn(UpdateType phase);

    int maxStep = 0;
    int idx = 0;
    int step = 0;
    Vec3 target = CatmullRomSpline::noPosition;
    Vec3 vel{0};
};

} // namespace kessor
