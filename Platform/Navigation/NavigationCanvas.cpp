/*
 * Finds the canvas that popups open on, and makes one from a template if the scene has no usable
 * master.
 */
#include "Platform/Navigation/NavigationCanvas.h"

#include "Platform/Canvas/Canvas.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Template.h"

namespace platform {
namespace {
constexpr std::string_view masterTemplate = "ui/MasterCanvas";
} // namespace

Ref<NavigationCanvas> NavigationCanvas::Master() {
    for (const auto& canvas : Scene::FindAll<NavigationCanvas>()) {
        // A doomed master is passed over, so a new one may be made while the old is still found in
        // the scene.
        if (canvas->master && !canvas->Object().IsDoomed()) return canvas;
    }
    return Instantiate(LoadTemplate(masterTemplate))->Get<NavigationCanvas>();
}

void NavigationCanvas::ReadMasterAhead() {
    // The result is dropped, as only the reading matters here.
    LoadTemplate(masterTemplate);
}

Ref<Canvas> NavigationCanvas::GetCanvas() const {
    return Object().FindInParents<Canvas>();
}

Ref<Camera> NavigationCanvas::GetCamera() const {
    return Camera::Main();
}

void NavigationCanvas::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("master", master);
}

} // namespace platform
