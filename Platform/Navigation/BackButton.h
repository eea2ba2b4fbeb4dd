#pragma once

#include "Platform/Scene/Component.h"

namespace platform {

/// Beside a close, cancel or back button: the back key (Escape on a desktop) clicks it as a finger would, with the
/// button's own sound and calls. Of all those on the screen, the key takes the first that a finger could press now,
/// so it closes the topmost popup, and does nothing while that popup has no such button or none is open.
class BackButton final : public Component {
private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EveryFrame() override;
};

} // namespace platform
