#pragma once

#include "Platform/Navigation/NavigationCanvas.h"
#include "_Core/Scripts/UI/Base/PopupScreen.h"

namespace kessor {

/// Base of a side panel that closes again by itself. It sits on the object of an engine drawer.
class BaseDrawer : public Component {
public:
    bool autoClose = true;
    /// Real seconds after it has opened. Reopening does not call an earlier wait off.
    float closeAfter = 2;

    Ref<platform::Drawer> UIDrawer() const { return Object().Get<platform::Drawer>(); }
    Ref<platform::NavigationCanvas> RootCanvas() const { return Object().FindInParents<platform::NavigationCanvas>(); }

    void Close() { UIDrawer()->Close(); }

    void Describe(Fields& fields) override;

protected:
    /// An unknown name is logged as an error, and gives nothing.
    template <class T = BaseDrawer>
    static Ref<T> Open(std::string_view name) {
        return OpenNamed(name, nullptr).template As<T>();
    }
    template <class T = BaseDrawer>
    static Ref<T> OpenWithParams(std::string_view name, const ScreenParams& params) {
        return OpenNamed(name, &params).template As<T>();
    }

    void WhenCreated() override;

    virtual void SetParams(const ScreenParams& /*params*/) {}
    virtual void OnOpen() {}
    virtual void OnOpenFinished();
    virtual void OnClose() {}
    virtual void UpdateAutoClose();
    /// Asked when the wait is over; false keeps the drawer open.
    virtual bool CheckWillClose() { return true; }

private:
    static Ref<BaseDrawer> OpenNamed(std::string_view name, const ScreenParams* params);
};

} // namespace kessor
