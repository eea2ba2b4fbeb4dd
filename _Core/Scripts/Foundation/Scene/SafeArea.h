#pragma once

#include "_Core/Scripts/Engine.h"

#include <array>

namespace kessor {

enum class SimDevice { None, iPhoneX, iPhoneXsMax };
ENUM_NAMES(SimDevice, None, iPhoneX, iPhoneXsMax)

/// Keeps its rectangle clear of notches and system bars, and fits it again whenever the safe area changes.
class SafeArea final : public Component {
public:
    using Rect = platform::Rect;

    // For editing tools: two phones' safe areas as fractions of the screen, in portrait and in landscape.
    SimDevice Sim = SimDevice::None;
    static constexpr std::array<Rect, 2> NSA_iPhoneX{
        {{0, 102.0f / 2436, 1, 2202.0f / 2436}, {132.0f / 2436, 63.0f / 1125, 2172.0f / 2436, 1062.0f / 1125}}};
    static constexpr std::array<Rect, 2> NSA_iPhoneXsMax{
        {{0, 102.0f / 2688, 1, 2454.0f / 2688}, {132.0f / 2688, 63.0f / 1242, 2424.0f / 2688, 1179.0f / 1242}}};

    bool conformX = true;
    bool conformY = true;
    SceneEvent<> onApplied;

    const Ref<RectTransform>& Panel() const { return panel_; }
    /// The last fit narrowed the rectangle vertically.
    bool ApplyingSafeArea() const { return applyingSafeArea_; }

    /// The top goes with the right edge, and the bottom with the left. Setting either fits again at once.
    bool ApplyTop() const { return applyTop; }
    bool ApplyBottom() const { return applyBottom; }
    void SetApplyTop(bool apply);
    void SetApplyBottom(bool apply);

    void Refresh();
    void ForceRefresh();
    /// In screen pixels from the lower left.
    static Rect GetSafeArea();
    void ApplySafeArea(Rect area);
    /// Widens the area to the whole screen on the axes that do not conform.
    Rect UpdateConform(Rect area) const;

    void Describe(Fields& fields) override;

private:
    void WhenCreated() override;
    void EveryFrame() override { Refresh(); }

    bool applyTop = true;
    bool applyBottom = true;
    Ref<RectTransform> panel_;
    bool applyingSafeArea_ = false;
    Rect lastSafeArea;
};

/// Inside a SafeArea, stretches its rectangle back out to the screen's edges, so that a background fills the margins.
class InvertSafeArea final : public Component {
public:
    /// Keeps the authored anchors, and widens the rectangle by its height.
    bool squareRatio = false;
    /// The nearest one above, unless it is given.
    Ref<SafeArea> ParentSafeArea;

    RectTransform& LayoutRect() const { return Rectangle(); }
    void Apply();

    void Describe(Fields& fields) override;

private:
    void WhenCreated() override;
    void FirstFrame() override;
};

} // namespace kessor
