#include "_Core/Scripts/Foundation/Scene/CatmullRomSpline.h"

#include "_Core/Scripts/Foundation/ListExt.h"
#include "_Core/Scripts/Foundation/Scene/VectorExt.h"

namespace kessor {

Vec3 Point::GetPosition() const {
    Vec3 position = Object().Position();
    if (!useNoise) return position;
    if (noiseX) position.x += Random::Float(-noiseRadius, noiseRadius);
    if (noiseY) position.y += Random::Float(-noiseRadius, noiseRadius);
    if (noiseZ) position.z += Random::Float(-noiseRadius, noiseRadius);
    return position;
}

float Point::Distance(const Point& other) const {
    return Vector3Ext::Distance(Object().Position(), other.Object().Position());
}

void Point::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("GizmoShowNodes", GizmoShowNodes);
    fields("color", color);
    fields("radiusColor", radiusColor);
    fields("useNoise", useNoise);
    fields("noiseRadius", noiseRadius);
    fields("noiseX", noiseX);
    fields("noiseY", noiseY);
    fields("noiseZ", noiseZ);
}

const std::vector<Ref<SceneObject>>& CatmullRomSpline::ControlPoints() {
    if (_controlPoints) return *_controlPoints;
    return _controlPoints.emplace(ListExt::Map(Object().FindAllInChildren<Point>(),
                                               [](const Ref<Point>& point) { return Ref(point->Object()); }));
}

int CatmullRomSpline::MaxStep() const {
    // In float on purpose: widened first, a resolution of 0.2 would give four.
    return platform::Saturate<int>(std::floor(1.0f / resolution));
}

int CatmullRomSpline::GetNextIdx(int idx) {
    if (idx != Count() - 1) return idx + 1;
    return isLooping ? 0 : -1;
}

int CatmullRomSpline::ClampListPos(int pos) {
    if (pos < 0) return Count() - 1;
    if (pos > Count()) return 1;
    return pos == Count() ? 0 : pos;
}

Vec3 CatmullRomSpline::GetPosition(int pos, float t) {
    if (!isLooping && (pos == 0 || pos == Count() - 2 || pos == Count() - 1)) return noPosition;
    return GetCatmullRomPosition(t, PointAt(ClampListPos(pos - 1)), PointAt(pos), PointAt(ClampListPos(pos + 1)),
                                 PointAt(ClampListPos(pos + 2)));
}

Vec3 CatmullRomSpline::GetCatmullRomPosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    return platform::CatmullRom(p0, p1, p2, p3, t);
}

std::vector<Vec3> CatmullRomSpline::Outline() {
    std::vector<Vec3> corners;
    if (Count() < 4) return corners;
    for (int pos = isLooping ? 0 : 1; pos < (isLooping ? Count() : Count() - 2); ++pos) {
        for (int k = 0; k <= MaxStep(); ++k) corners.push_back(GetPosition(pos, static_cast<float>(k) * resolution));
    }
    return corners;
}

void CatmullRomSpline::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("isLooping", isLooping);
    fields("resolution", resolution);
    if (fields.IsReading() && !(resolution > 0 && resolution <= 1)) fields.Fail("the resolution must lie in (0, 1]");
}

Vec3 CatmullRomSpline::PointAt(int pos) {
    if (pos < 0 || pos >= Count()) throw platform::OutOfRangeError("The spline has no such control point");
    return ControlPoints()[static_cast<std::size_t>(pos)]->Position();
}

void CatmullRomSplineController::SetCatmullRomSpline(const Ref<CatmullRomSpline>& spline) {
    catmullRomSpline = spline;
    maxStep = spline->MaxStep();
    if (idx < 0 || idx >= std::ssize(spline->ControlPoints())) idx = step = 0;
    UpdateTarget();
}

void CatmullRomSplineController::UpdateTarget() {
    if (++step > maxStep) {
        step = 0;
        idx = catmullRomSpline->GetNextIdx(idx);
    }
    const float t = static_cast<float>(step) / static_cast<float>(std::max(maxStep, 1));
    target = idx < 0 ? CatmullRomSpline::noPosition : catmullRomSpline->GetPosition(idx, t);
}

void CatmullRomSplineController::UpdatePosition() {
    if (target == CatmullRomSpline::noPosition) return;
    const float delta = updateType == UpdateType::Fixed ? Time::FixedDelta : Time::Delta();
    const Vec3 position = platform::SmoothDamp(Object().Position(), target, vel, smoothTime, speed, delta);
    Object().SetPosition(position);
    if (Vector3Ext::Distance(position, target) < 0.002f) UpdateTarget();
}

void CatmullRomSplineController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("speed", speed);
    fields("smoothTime", smoothTime);
    fields("catmullRomSpline", catmullRomSpline);
    fields("updateType", updateType);
}

void CatmullRomSplineController::WhenCreated() {
    if (catmullRomSpline) SetCatmullRomSpline(catmullRomSpline);
}

void CatmullRomSplineController::MoveIn(UpdateType phase) {
    if (updateType == phase) UpdatePosition();
}

} // namespace kessor
