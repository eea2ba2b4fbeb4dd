#pragma once

#include "Platform/Canvas/ScrollView.h"
#include "_Core/Scripts/Engine.h"

#include <optional>

namespace kessor {

/// Decides, drag by drag, whether a nested scrolling element keeps the gesture or hands it to the nearest drag handler
/// above. The owner passes its four drag events in, and acts on them itself unless `RouteToParent` is set.
class ForwardParentDrag : public platform::DragHandler {
public:
    explicit ForwardParentDrag(const Ref<SceneObject>& owner) : transform(owner) {}

    /// The drag under way belongs to the enclosing handler, even if there is none.
    bool RouteToParent() const { return routeToParent; }
    /// The directions that the owner keeps.
    bool Horizontal() const { return horizontal; }
    bool Vertical() const { return vertical; }
    void SetHorizontal(bool keeps) { horizontal = keeps; }
    void SetVertical(bool keeps) { vertical = keeps; }

    /// Gives the rest of the drag away, whatever its direction. The enclosing handler's drag begins with this event.
    void HandOver(const platform::PointerEvent& event);

    void OnInitializePotentialDrag(const platform::PointerEvent& event) override;
    void OnBeginDrag(const platform::PointerEvent& event) override;
    void OnDrag(const platform::PointerEvent& event) override;
    void OnEndDrag(const platform::PointerEvent& event) override;

private:
    void FindAndStoreNestedParent();

    Ref<SceneObject> transform;
    Ref<platform::DragHandler> parentHandler;
    bool cachedParent = false;
    bool routeToParent = false;
    bool horizontal = true;
    bool vertical = false;
};

/// A scroll view that lets drags across its direction reach the view around it, as a list on a page must.
class ScrollRectExt : public platform::ScrollView {
public:
    void OnInitializePotentialDrag(const platform::PointerEvent& event) override;
    void OnBeginDrag(const platform::PointerEvent& event) override;
    void OnDrag(const platform::PointerEvent& event) override;
    void OnEndDrag(const platform::PointerEvent& event) override;

protected:
    void WhenCreated() override;

private:
    std::optional<ForwardParentDrag> forwardDrag;
};

} // namespace kessor
