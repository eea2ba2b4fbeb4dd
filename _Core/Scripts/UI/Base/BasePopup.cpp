/*
 * Opens popups by name, directly or through the shared queue, and forwards engine signals to the
 * hooks of popups and views. Views also report each showing to analytics.
 */
#include "_Core/Scripts/UI/Base/BasePopup.h"

#include "_Core/Scripts/Tracking/TrackingManager.h"

namespace kessor {
namespace {

void EnqueueWhenEmpty(const Ref<platform::Popup>& popup) {
    platform::Popups::QueueChanged().Add(popup, [popup, shown = false]() mutable {
        // The flag ensures the popup is queued once, even if the signal fires again.
        if (shown || platform::Popups::QueueCount() > 0) return;
        shown = true;
        platform::Popups::QueueChanged().RemoveAllOf(popup);
        popup->Enqueue();
    });
}

} // namespace

void BasePopup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Operation("Hide", this, &BasePopup::Hide);
}

void BasePopup::WhenCreated() {
    platform::Popup& popup = *UIPopup();
    popup.onShowStarted.Add(this, &BasePopup::OnShow);
    popup.onShowFinished.Add(this, &BasePopup::OnShowDone);
    popup.onHideStarted.Add(this, &BasePopup::OnWillHide);
    popup.onHideFinished.Add(this, &BasePopup::OnHide);
}

Ref<SceneObject> BasePopup::Open(std::string_view name, PopupShowMethod showMethod, const ScreenParams* params) {
    const Ref<platform::Popup> popup = Make("Popup", name);
    // Parameters are given before the popup is shown or queued, so they are in place when OnShow
    // runs.
    if (params) GiveParams(*popup, *params);
    if (showMethod == PopupShowMethod::NO_QUEUE) {
        popup->Show();
    } else if (showMethod == PopupShowMethod::QUEUE || platform::Popups::QueueCount() == 0) {
        popup->Enqueue();
    } else {
        EnqueueWhenEmpty(popup);
    }
    return popup->Object();
}

void BaseView::WhenCreated() {
    View()->onShowStarted.Add(this, &BaseView::OnShow);
    View()->onHideFinished.Add(this, &BaseView::OnHide);
}

// An override must call this one, or the view's entry goes unreported.
void BaseView::OnShow() {
    tracking::TrackingManager::OnEnterView(View()->ViewName());
}

} // namespace kessor
