#pragma once

#include "_Core/Scripts/UI/Base/PopupScreen.h"

namespace kessor {

enum class PopupShowMethod {
    QUEUE,
    /// At once, over whatever is shown.
    NO_QUEUE,
    /// Through the queue, as soon as that is empty.
    QUEUE_EMPTY,
};

/// Base of the framework's popups: it turns the engine popup's events into hooks. A subclass offers a static `Show`
/// that fixes its name. The game's BasePopup is another class.
class BasePopup : public PopupScreen {
public:
    void Hide() { UIPopup()->Hide(); }

    /// Lists the operation "Hide".
    void Describe(Fields& fields) override;

protected:
    // Each gives the engine popup, or its component T, and raises NullReferenceError for an unknown name.

    template <class T = platform::Popup>
    static Ref<T> Show(std::string_view name, PopupShowMethod showMethod = PopupShowMethod::QUEUE) {
        return Open(name, showMethod, nullptr)->Get<T>();
    }
    template <class T = platform::Popup>
    static Ref<T> ShowWithParams(std::string_view name, const ScreenParams& params) {
        return ShowWithParamsAndMethod<T>(name, PopupShowMethod::QUEUE, params);
    }
    template <class T = platform::Popup>
    static Ref<T> ShowWithParamsAndMethod(std::string_view name, PopupShowMethod showMethod,
                                          const ScreenParams& params) {
        return Open(name, showMethod, &params)->Get<T>();
    }

    void WhenCreated() override;

    virtual void OnShow() {}
    virtual void OnShowDone() {}
    virtual void OnWillHide() {}
    virtual void OnHide() { onHide(); }

private:
    static Ref<SceneObject> Open(std::string_view name, PopupShowMethod showMethod, const ScreenParams* params);
};

/// Base of the framework's full-screen views, which report each entry to analytics.
class BaseView : public Component {
public:
    Ref<platform::View> View() const { return Object().Get<platform::View>(); }

protected:
    void WhenCreated() override;

    virtual void OnShow();
    virtual void OnHide() {}
};

} // namespace kessor
