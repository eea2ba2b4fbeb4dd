#pragma once

#include "_Core/Scripts/UI/Base/PopupScreen.h"

namespace platform {
class TweenAnimation;
}

/// One row of a toast, which lasts until its animation completes.
class UIToastContent : public Component {
public:
    /// A row without one stays inactive, and the toast then hides by itself after three seconds.
    Ref<platform::TweenAnimation> completeAnimation;

    void Describe(Fields& fields) override;
};

namespace kessor {

/// A short notice outside the popup queue. While one is shown, a further request, whatever its name and parameters,
/// only adds a row to it.
class BaseToast : public PassingPopup {
public:
    static Ref<BaseToast> Ins() { return *current; }

    Ref<UIToastContent> toastContent;
    int maxContent = 10;

    void Describe(Fields& fields) override;

protected:
    static void Show(std::string_view name) { Open(name, nullptr); }
    static void ShowWithParams(std::string_view name, const ScreenParams& params) { Open(name, &params); }

    void OnShow() override;
    void OnHide() override;

private:
    static void Open(std::string_view name, const ScreenParams* params);

    void WhenCreated() final;
    void HandleClick();
    void HandleCompleteAnimation(const Ref<UIToastContent>& row);

    static inline AppStatic<Ref<BaseToast>> current;

    int count = 0;
};

} // namespace kessor
