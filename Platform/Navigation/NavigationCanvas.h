#pragma once

#include "Platform/Scene/Component.h"

namespace platform {

class Camera;
class Canvas;

/// Marks a canvas as a home of views, drawers and popups. Popups open on the master.
class NavigationCanvas final : public Component {
public:
    bool master = true;

    /// The first active master of the scene. A scene without one gets a copy of the template "ui/MasterCanvas".
    static Ref<NavigationCanvas> Master();
    /// Reads that template now, so that the first popup of a scene without a master only copies it.
    static void ReadMasterAhead();

    Ref<Canvas> GetCanvas() const;
    /// The main camera; empty in a scene that relies on the default view. Canvas::View serves in both cases.
    Ref<Camera> GetCamera() const;

    void Describe(Fields& fields) override;
};

} // namespace platform
