#pragma once

#include "_Core/Scripts/UI/Base/PopupScreen.h"

namespace kessor {

/// A popup beside a target: above it, or below one in the top third of the screen, and leaning away from the sides.
/// A press anywhere but on its container puts it away, and still reaches what it landed on.
class BaseTooltip : public PassingPopup {
public:
    static Ref<BaseTooltip> Ins() { return *current; }

    /// From the target; in the outer thirds, x points towards the middle of the screen.
    Vec2 offset{0};

    const Ref<SceneObject>& Target() const { return target_; }
    /// Where the target was when the tooltip was asked for.
    Vec3 TargetPosition() const { return targetPosition_; }

    void Hide() { UIPopup()->Hide(); }

    void Describe(Fields& fields) override;

protected:
    /// Both first hide a tooltip that is shown on another target.
    static void Show(std::string_view name, const Ref<SceneObject>& target) { Open(name, target, nullptr); }
    static void ShowWithParams(std::string_view name, const Ref<SceneObject>& target, const ScreenParams& params) {
        Open(name, target, &params);
    }

    void OnShow() override;
    void OnHide() override;
    void EveryFrame() override;

private:
    static void Open(std::string_view name, const Ref<SceneObject>& target, const ScreenParams* params);

    static inline AppStatic<Ref<BaseTooltip>> current;

    Ref<SceneObject> target_;
    Vec3 targetPosition_{0};
    /// The press that opened it does not close it.
    std::int64_t shownInFrame_ = -1;
};

} // namespace kessor
