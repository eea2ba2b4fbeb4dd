/*
 * Keeps the popup templates by name, the popups on screen in the order they were shown, and a
 * queue whose front is the one having its turn. Popups::Get makes a popup, Show puts it up
 * directly and Enqueue lets it wait. Once hidden it goes through Retire, which destroys it and
 * lets the next in line show, while WhenDestroyed covers popups that go down in another way. Both
 * lists hold Refs that can become empty, so they are filtered before use.
 */
#include "Platform/Navigation/Popup.h"

#include "Platform/Canvas/ScreenContents.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Service.h"
#include "Platform/Graphics/Renderer.h"
#include "Platform/Navigation/NavigationCanvas.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Template.h"

#include <algorithm>

namespace platform {
namespace {

struct PopupDatabase {
    OrderedMap<std::string, std::string> pathsByName;

    PopupDatabase() {
        // Of two files with one name in different folders, the first in alphabetical order is the popup.
        for (const std::string& path : Resources::List("popups", ".json")) {
            // "popups/shop/Offer" gives "Offer". Without a slash, rfind gives npos, and npos + 1
            // wraps to 0, which keeps the whole path.
            const std::string name = path.substr(path.rfind('/') + 1);
            if (!pathsByName.Contains(name)) pathsByName.Add(name, path);
        }
    }
};

struct PopupState {
    // The front stays in the queue while it is on screen and leaves it in Retire.
    std::vector<Ref<Popup>> queue;
    std::vector<Ref<Popup>> shown;
    Event<> queueChanged;
};

AppStatic<PopupDatabase> database;
AppStatic<PopupState> popups;

// May be called at any change of the queue: a front that is already visible is left alone, so
// nothing is shown twice.
void AdvanceQueue() {
    std::erase(popups->queue, nullptr);
    if (!popups->queue.empty() && !popups->queue.front()->IsVisible()) popups->queue.front()->Show();
    popups->queueChanged.Raise();
}

} // namespace

const std::string& Popup::PopupName() const {
    return Object().Name();
}

void Popup::Show(bool instantly) {
    if (Object().IsDoomed()) return;
    // A popup on its way out still counts as visible: it turns round in its place, without moving
    // above the others or to the end of the list.
    if (!IsVisible()) {
        std::erase(popups->shown, this);
        popups->shown.emplace_back(this);
        Object().MoveToLast();
    }
    Appear(instantly);
}

void Popup::Enqueue() {
    if (Object().IsDoomed() || std::ranges::count(popups->queue, Ref(this)) > 0) return;
    popups->queue.emplace_back(this);
    AdvanceQueue();
}

void Popup::Hide(bool instantly) {
    autoHideCall_.Cancel();
    // A popup that is not on screen has no animation to wait for, so it retires at once and raises
    // no hide events.
    IsVisible() ? Disappear(instantly) : Retire();
}

void Popup::SetAutoHide(float seconds) {
    autoHide_ = true;
    autoHideDelay_ = seconds;
    // While the popup is still arriving nothing is scheduled here, as WhenShown runs when it has
    // arrived.
    if (State() == PanelState::Shown) WhenShown();
}

void Popup::WhenShown() {
    // A new delay replaces the old one: with 5 seconds set, and 1 second set 2 seconds later, the
    // popup hides after 3.
    autoHideCall_.Cancel();
    if (autoHide_) autoHideCall_ = CallAfter(RealSeconds(autoHideDelay_), this, [this] { Hide(); });
}

void Popup::Retire() {
    // Doomed before the queue moves on, so that a listener of queueChanged cannot show or queue
    // this popup again.
    Object().Destroy();
    std::erase(popups->shown, this);
    if (std::erase(popups->queue, this) > 0) AdvanceQueue();
}

void Popup::WhenDestroyed() {
    std::erase(popups->shown, this);
    // Not at once: the next in line may be going down with the same scene.
    if (std::erase(popups->queue, this) > 0) CallAfter(NextFrame(), NoOwner, &AdvanceQueue);
}

void Popup::Describe(Fields& fields) {
    Panel::Describe(fields);
    fields("autoHide", autoHide_);
    fields("autoHideDelay", autoHideDelay_);
    fields.Operation("Hide", [this] { Hide(); });
}

namespace Popups {

std::vector<std::string> Database() {
    std::vector<std::string> names = database->pathsByName.Keys();
    // The keys stand in the order of their paths, where "popups/a/Zoo" comes before
    // "popups/b/Alert".
    std::ranges::sort(names);
    return names;
}

Ref<Popup> Get(std::string_view name) {
    const std::string* path = database->pathsByName.Find(name);
    if (!path) return {};
    const auto original = LoadTemplate(*path);
    if (!original->Get<Popup>()) throw ContentError(*path + ".json: the root needs a Popup component");

    const auto object = InstantiateInactive(original, NavigationCanvas::Master()->Object());
    object->SetName(std::string(name));
    // Waking it once lets its components subscribe to the popup's events before anyone shows it.
    object->SetActive(true);
    const auto popup = object->Get<Popup>();
    // Put away again, unless a component has shown the popup while it woke.
    object->SetActive(popup->IsVisible());
    return popup;
}

int QueueCount() {
    return static_cast<int>(popups->queue.size());
}

Event<>& QueueChanged() {
    return popups->queueChanged;
}

std::vector<Ref<Popup>> Visible() {
    std::vector<Ref<Popup>> visible = popups->shown;
    std::erase_if(visible, [](const Ref<Popup>& popup) { return !popup || !popup->IsVisible(); });
    return visible;
}

void HideAll(bool instantly) {
    // Visible gives a copy, since hiding changes the list of shown popups. Hiding one may also
    // destroy another, hence the test of each Ref.
    for (const Ref<Popup>& popup : Visible()) {
        if (popup) popup->Hide(instantly);
    }
}

} // namespace Popups

void ReadAheadPanels() {
    if (!FindService<Renderer>()) return;
    NavigationCanvas::ReadMasterAhead();
    for (const std::string& path : database->pathsByName.Values()) ReadAhead(path);
    const auto readHidden = [](const auto& panels) {
        for (const auto& panel : panels) {
            if (!panel->IsVisible()) ReadAhead(panel->Object());
        }
    };
    readHidden(Scene::FindAll<View>(Inactive::Include));
    readHidden(Scene::FindAll<Drawer>(Inactive::Include));
}

} // namespace platform
