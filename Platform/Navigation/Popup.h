#pragma once

#include "Platform/Core/Scheduler.h"
#include "Platform/Navigation/Panel.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A panel over everything else, made for one showing: it is destroyed once it has hidden.
class Popup final : public Panel {
public:
    Popup() { motion = PanelMotion::Pop; }

    /// The name that it was looked up by.
    const std::string& PopupName() const;

    /// At once, outside the queue.
    void Show(bool instantly = false);
    /// After those queued before it have hidden.
    void Enqueue();
    /// A popup that still waits in the queue leaves it unseen.
    void Hide(bool instantly = false);

    /// Hides it that many real seconds after it has finished showing, or from now if it already has.
    void SetAutoHide(float seconds);

    /// "autoHide" and "autoHideDelay"; the operation "Hide".
    void Describe(Fields& fields) override;

protected:
    void WhenShown() override;
    void WhenHidden() override { Retire(); }
    void WhenDestroyed() override;

private:
    void Retire();

    ScheduledCall autoHideCall_;
    float autoHideDelay_ = 3;
    bool autoHide_ = false;
};

/// The popups by name, and their queue. Every template below the resource folder "popups" is one, named after its file.
namespace Popups {

/// The names that are known, sorted. The folder is listed on first use.
std::vector<std::string> Database();

/// A new instance under the master canvas, created but hidden. Empty for an unknown name.
Ref<Popup> Get(std::string_view name);

/// Queued popups, counting the one of them that is on screen.
int QueueCount();
Event<>& QueueChanged();

/// Oldest first, queued or not.
std::vector<Ref<Popup>> Visible();
/// Hides what is on screen. Popups that wait in the queue still get their turn.
void HideAll(bool instantly = false);

} // namespace Popups

/// Reads ahead every popup that can be opened by name, then every view and drawer of the scene that is hidden now, so
/// that the framework's screens open with their pictures and glyphs at hand. Without a window it does nothing.
void ReadAheadPanels();

} // namespace platform
