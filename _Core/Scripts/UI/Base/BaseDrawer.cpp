/*
 * Runs a side panel that closes itself: the engine drawer's signals call the hooks, and the end of
 * the opening starts a timer that closes the drawer if CheckWillClose agrees.
 */
#include "_Core/Scripts/UI/Base/BaseDrawer.h"

namespace kessor {

void BaseDrawer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("autoClose", autoClose);
    fields("closeAfter", closeAfter);
    fields.Operation("Close", this, &BaseDrawer::Close);
}

void BaseDrawer::WhenCreated() {
    platform::Drawer& drawer = *UIDrawer();
    drawer.onShowStarted.Add(this, &BaseDrawer::OnOpen);
    drawer.onShowFinished.Add(this, &BaseDrawer::OnOpenFinished);
    drawer.onHideFinished.Add(this, &BaseDrawer::OnClose);
}

void BaseDrawer::OnOpenFinished() {
    if (autoClose) UpdateAutoClose();
}

// A wait is never cancelled. With closeAfter at 2, a drawer closed and reopened one second into
// the wait is closed by the old timer a second later.
void BaseDrawer::UpdateAutoClose() {
    CallAfter(RealSeconds(closeAfter), this, [this] {
        if (CheckWillClose()) Close();
    });
}

Ref<BaseDrawer> BaseDrawer::OpenNamed(std::string_view name, const ScreenParams* params) {
    const Ref<platform::Drawer> drawer = platform::Drawer::Find(name);
    if (!drawer) {
        Log::Error("Drawer {} does not exist!", name);
        return {};
    }
    const Ref<BaseDrawer> screen = drawer->Object().Get<BaseDrawer>();
    // Parameters go in before Open, so OnOpen can already use them.
    if (params) screen->SetParams(*params);
    drawer->Open();
    return screen;
}

} // namespace kessor
