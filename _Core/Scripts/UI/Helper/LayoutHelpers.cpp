/*
 * Delays layout requests made during a rebuild, fits a rectangle to the canvas above it, and
 * registers the helper types by name.
 */
#include "_Core/Scripts/UI/Helper/LayoutHelpers.h"

#include "Platform/Navigation/NavigationCanvas.h"
#include "_Core/Scripts/Foundation/Scene/SceneObjectExt.h"
#include "_Core/Scripts/UI/Helper/ForwardParentDrag.h"

namespace kessor {

void FixContentSizeFitter::SetDirty() {
    // A fitter that is not live asks for no layout at all.
    if (!IsLive()) return;
    if (platform::Layout::IsRebuilding()) {
        SceneObjectExt::CallInNextFrame(*this, [this] { platform::Layout::MarkForRebuild(Object()); });
    } else {
        SizeFitter::SetDirty();
    }
}

void FixContentSizeFitter::WhenDisabled() {
    platform::Layout::MarkForRebuild(Object());
}

void RegisterLayoutHelperTypes() {
    namespace Types = platform::Types;
    Types::Register<ScrollRectExt>("kessor.ScrollRectExt");
    Types::Register<FixContentSizeFitter>("kessor.FixContentSizeFitter");
    Types::Register<GridLayoutGroupExt>("kessor.GridLayoutGroupExt");
    Types::Register<KeepSquareRatio>("KeepSquareRatio");
}

} // namespace kessor

void KeepSquareRatio::Apply() {
    const auto canvas = Object().FindInParents<platform::NavigationCanvas>();
    // Setting the size or position below can bring WhenRectChanged back here; selfApply ends that
    // inner call at once.
    if (selfApply || !canvas) return;
    const Vec2 screen = canvas->Rectangle().SizeDelta();
    const Vec2 own = Rectangle().SizeDelta();
    selfApply = true;
    // Only one axis is replaced. With an own size of 300 x 500, a 1080 x 1920 canvas gives 1920 x
    // 500, and a 1920 x 1080 canvas with isHorizontalScreen gives 300 x 1920.
    Rectangle().SetSizeDelta(isHorizontalScreen ? Vec2(own.x, screen.x) : Vec2(screen.y, own.y));
    Rectangle().SetAnchoredPosition(Vec2(0));
    selfApply = false;
}

void KeepSquareRatio::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("isHorizontalScreen", isHorizontalScreen);
}
