#include "_Core/Scripts/Foundation/Scene/SafeArea.h"

#include "Platform/Graphics/Screen.h"

namespace kessor {
namespace {

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

} // namespace

void SafeArea::SetApplyTop(bool apply) {
    applyTop = apply;
    ForceRefresh();
}

void SafeArea::SetApplyBottom(bool apply) {
    applyBottom = apply;
    ForceRefresh();
}

void SafeArea::Refresh() {
    if (GetSafeArea() != lastSafeArea) ForceRefresh();
}

void SafeArea::ForceRefresh() {
    const Rect area = GetSafeArea();
    if (!panel_ || std::isnan(area.x + area.y + area.width + area.height)) return;
    ApplySafeArea(area);
    onApplied.Raise();
}

SafeArea::Rect SafeArea::GetSafeArea() {
    return platform::Screen::SafeArea();
}

void SafeArea::ApplySafeArea(Rect area) {
    lastSafeArea = area;
    area = UpdateConform(area);
    const Vec2 min = area.Min() / platform::Screen::Size();
    const Vec2 max = area.Max() / platform::Screen::Size();
    applyingSafeArea_ = !(Approximately(min.y, 0) && Approximately(max.y, 1));
    panel_->SetAnchors(applyBottom ? min : Vec2(0), applyTop ? max : Vec2(1));
}

SafeArea::Rect SafeArea::UpdateConform(Rect area) const {
    const Vec2 screen = platform::Screen::Size();
    if (!conformX) area = {0, area.y, screen.x, area.height};
    if (!conformY) area = {area.x, 0, area.width, screen.y};
    return area;
}

void SafeArea::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Sim", Sim);
    fields("conformX", conformX);
    fields("conformY", conformY);
    fields("applyTop", applyTop);
    fields("applyBottom", applyBottom);
    fields("onApplied", onApplied);
}

void SafeArea::WhenCreated() {
    panel_ = Object().Rectangle();
    if (panel_) return Refresh();
    Log::Error("Cannot apply safe area - no layout rectangle found on {}", Object().Name());
    Object().Destroy();
}

void InvertSafeArea::Apply() {
    const RectTransform& panel = *ParentSafeArea->Panel();
    const Vec2 full = panel.Size() / (panel.AnchorMax() - panel.AnchorMin());
    RectTransform& own = LayoutRect();
    if (!squareRatio) own.SetAnchors(Vec2(0), Vec2(1));
    if (ParentSafeArea->ApplyBottom()) own.SetOffsetMin(-full * panel.AnchorMin());
    if (ParentSafeArea->ApplyTop()) own.SetOffsetMax(full * (1.0f - panel.AnchorMax()));
    if (squareRatio) own.SetSizeDelta(own.SizeDelta() + Vec2(own.Size().y, 0));
}

void InvertSafeArea::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("squareRatio", squareRatio);
    fields("ParentSafeArea", ParentSafeArea);
}

void InvertSafeArea::WhenCreated() {
    if (!ParentSafeArea) ParentSafeArea = Object().FindInParents<SafeArea>();
}

void InvertSafeArea::FirstFrame() {
    if (!ParentSafeArea) return;
    ParentSafeArea->onApplied.Add(this, &InvertSafeArea::Apply);
    Apply();
}

} // namespace kessor
